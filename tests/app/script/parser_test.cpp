/*
 * Feeds script text straight to parseScript and checks either the one error or the list of
 * commands, without running them. A table of bad scripts comes first, then clock, service and
 * record commands, then two longer scripts that cover most of the other commands. A command's op
 * tells which of its other fields carry its arguments, so the tests check the op and then the
 * fields that belong to it. Commands are found by index, which is why their number is asserted
 * before they are read.
 */
#include "app/script/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::script::Op;
using app::script::parseScript;
using namespace std::string_literals;

// A script that must be refused, with the error expected for it.
struct BadCase {
    // A std::string rather than a C string, because one case holds a zero byte in the middle that
    // would otherwise end the text early.
    std::string text;
    int line;
    std::string message;  // the whole message after "line N: "
};

TEST(ScriptParserTest, TheFirstBadLineIsNamedAndNothingRuns) {
    // Two clock cases look alike but fail at different steps. The text -1e400 does not fit a
    // double, so it is no number at all; +1e306 does fit, but times 3600 it is 3.6e309, past the
    // double limit of about 1.8e308, so it is too many hours. In the binary case \177 is octal
    // because the E after \x7f would be read as one more hex digit, and the s suffix keeps the
    // zero byte. Command names are case-sensitive, so Dump is unknown although dump exists.
    const std::vector<BadCase> cases = {
        {"frames 2\nbogus 1\n", 2, "unknown command 'bogus'"},
        {"# comment\n\n   \nframes x\n", 4, "frames: expected 'frames N' with N a whole number"},
        {"frames -1", 1, "frames: expected 'frames N' with N a whole number"},
        {"seed -1", 1, "seed: expected 'seed N' with N a whole number"},
        {"wait -0.5", 1, "wait: expected 'wait SECONDS' with SECONDS a number of at least 0"},
        {"wait soon", 1, "wait: expected 'wait SECONDS' with SECONDS a number of at least 0"},
        {"prefs-set level int 1.5", 1, "prefs-set: '1.5' is not a valid int"},
        {"prefs-set level bool 1", 1, "prefs-set: unknown type 'bool' (int, float or string)"},
        {"prefs-set name string", 1, "prefs-set: expected 'prefs-set KEY int|float|string VALUE'"},
        {"load", 1, "load: expected 'load SCENE'"},
        {"press\r\n", 1, "press: expected 'press NAME'"},
        {"tap-world 1 2", 1, "tap-world: expected 'tap-world X Y Z'"},
        {"tap-world 1 up 2", 1, "tap-world: 'up' is not a number"},
        {"drag-cell 1 2 3", 1, "drag-cell: expected 'drag-cell C R C R'"},
        {"drag-cell 0 0 -1 2", 1, "drag-cell: cell '-1 2' is not two whole numbers"},
        {"line-cells 0 0", 1, "line-cells: expected 'line-cells C R C R ...'"},
        {"line-cells 0 0 1 1 2", 1, "line-cells: expected 'line-cells C R C R ...'"},
        {"ads maybe", 1, "ads: expected 'ads complete|close|fail'"},
        {"print-pref a b", 1, "print-pref: expected 'print-pref KEY'"},
        {"dump all", 1, "dump: expected 'dump'"},
        {"frames 1\n# fine\nDump\n", 3, "unknown command 'Dump'"},
        {"clock", 1, "clock: expected 'clock +H|-H|set YYYY-MM-DD HH:MM:SS'"},
        {"clock 5", 1, "clock: expected 'clock +H|-H|set YYYY-MM-DD HH:MM:SS'"},
        {"clock +", 1, "clock: expected 'clock +H|-H|set YYYY-MM-DD HH:MM:SS'"},
        {"clock +1 +2", 1, "clock: expected 'clock +H|-H|set YYYY-MM-DD HH:MM:SS'"},
        {"clock set 2024-02-29", 1, "clock: expected 'clock +H|-H|set YYYY-MM-DD HH:MM:SS'"},
        {"clock +soon", 1, "clock: '+soon' is not a number of hours"},
        {"clock --1", 1, "clock: '--1' is not a number of hours"},
        {"clock +inf", 1, "clock: '+inf' is not a number of hours"},
        {"clock -1e400", 1, "clock: '-1e400' is not a number of hours"},
        {"clock +1e306", 1, "clock: '+1e306' is too many hours"},
        {"frames 1\nclock set 2023-02-29 10:00:00\n", 2,
         "clock: '2023-02-29 10:00:00' is not a valid date and time (YYYY-MM-DD HH:MM:SS, year 1970-9999, "
         "month 1-12, a day the month has, hour 0-23, minute and second 0-59)"},
        {"clock set 2024-01-01 24:00:00", 1,
         "clock: '2024-01-01 24:00:00' is not a valid date and time (YYYY-MM-DD HH:MM:SS, year 1970-9999, "
         "month 1-12, a day the month has, hour 0-23, minute and second 0-59)"},
        {"clock set 2024-01-01 1:00:00\x1b", 1,
         "clock: '2024-01-01 1:00:00\\x1b' is not a valid date and time (YYYY-MM-DD HH:MM:SS, year 1970-9999, "
         "month 1-12, a day the month has, hour 0-23, minute and second 0-59)"},
        {"print-clock now", 1, "print-clock: expected 'print-clock'"},
        {"print-sounds all", 1, "print-sounds: expected 'print-sounds'"},
        {"pause 5", 1, "pause: expected 'pause'"},
        {"resume now", 1, "resume: expected 'resume'"},
        {"print-audio music", 1, "print-audio: expected 'print-audio'"},
        {"service ads.fill.banner", 1, "service: expected 'service PATH VALUE'"},
        {"service ads.fill.banner 0 1", 1, "service: expected 'service PATH VALUE'"},
        {"service ads.fill.banner 2", 1, "service: '2' is not a number from 0 to 1"},
        {"service ads.fill.tier9 0", 1, "service: no setting 'ads.fill.tier9'"},
        {"service analytics.status later", 1,
         "service: 'later' is not a status (available, unavailable, missing, disabled, update_required)"},
        {"service ads.appKey mine", 1, "service: 'ads.appKey' is a key: it is read from services.json only"},
        {"service records false", 1, "service: 'records' is read from services.json only"},
        {"print-records", 1,
         "print-records: expected 'print-records ads|appopen|analytics|attribution|adquality [TEXT]'"},
        {"print-records ../settings", 1,
         "print-records: expected 'print-records ads|appopen|analytics|attribution|adquality [TEXT]'"},
        // Binary text comes back escaped, never raw.
        {"\177ELF\x02\x01\x01\0\x1b[2J"s, 1, "unknown command '\\x7fELF\\x02\\x01\\x01\\x00\\x1b[2J'"},
        {"prefs-set k int 4\x1b]0;x\x07", 1, "prefs-set: '4\\x1b]0;x\\x07' is not a valid int"},
        {"tap-world 1 \x08 2", 1, "tap-world: '\\x08' is not a number"},
        {"launch", 1, "launch: expected 'launch SEED [no-ads] [offline] [level N]' with SEED a whole number"},
        {"launch 1 fast", 1, "launch: expected 'launch SEED [no-ads] [offline] [level N]'"},
        {"launch 1 no-ads no-ads", 1, "launch: expected 'launch SEED [no-ads] [offline] [level N]'"},
        {"launch 1 level", 1, "launch: expected 'launch SEED [no-ads] [offline] [level N]'"},
        {"launch 1 level 0", 1, "launch: level '0' is not a displayed level from 1 to 99999"},
        {"# set-up\nframes 1\nlaunch 1\n", 3, "launch: it must be the first command"},
        {"pointer tap 1 2", 1, "pointer: expected 'pointer down|move|up X Y'"},
        {"pointer down 1", 1, "pointer: expected 'pointer down|move|up X Y'"},
        {"pointer up 1 nan", 1, "pointer: 'nan' is not a number"},
        {"back now", 1, "back: expected 'back'"},
        {"prefs-clear all", 1, "prefs-clear: expected 'prefs-clear'"},
        {"ad-close 1", 1, "ad-close: expected 'ad-close'"},
        {"cancel-press x", 1, "cancel-press: expected 'cancel-press'"},
        {"prefs-set-quoted board", 1, "prefs-set-quoted: expected 'prefs-set-quoted KEY \"TEXT\"'"},
        {"prefs-set-quoted board plain", 1, "prefs-set-quoted: expected 'prefs-set-quoted KEY \"TEXT\"'"},
        {"prefs-set-quoted board \"open", 1, "prefs-set-quoted: '\"open' is not one JSON string"},
        {"prefs-set-quoted board \"a\" \"b\"", 1, "prefs-set-quoted: '\"a\" \"b\"' is not one JSON string"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseScript(c.text);
        // Fatal, since the error is dereferenced below.
        ASSERT_TRUE(parsed.error);
        // Good lines ahead of the bad one are dropped too: in the first case the valid frames 2
        // must not come back.
        EXPECT_TRUE(parsed.commands.empty());
        // Compares the whole text that describe builds, so any change of wording in the parser has
        // to be made in the table as well.
        EXPECT_EQ(app::script::describe(*parsed.error),
                  "script error: line " + std::to_string(c.line) + ": " + c.message);
    }
}

TEST(ScriptParserTest, ClockMovesAreSignedHoursAndSettingsAreCivilTimes) {
    // The sign marks a move, so even a move of zero hours is written +0; a bare 5 is refused in
    // the table above.
    const auto parsed = parseScript("clock +25.5\nclock -0.25\nclock +0\nclock set 2024-02-29 23:59:59\nprint-clock\n");
    // The message is read only when the assertion fails, which is when there is an error to read.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& c = parsed.commands;
    ASSERT_EQ(c.size(), 5u);
    const std::vector<Op> ops = {Op::ClockMove, Op::ClockMove, Op::ClockMove, Op::ClockSet, Op::PrintClock};
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].op, ops[i]) << i;
    // Moves are given in hours and stored in seconds: 25.5 hours become 91800, and a quarter of an
    // hour back becomes -900.
    EXPECT_DOUBLE_EQ(c[0].seconds, 25.5 * 3600);
    EXPECT_DOUBLE_EQ(c[1].seconds, -900);
    EXPECT_DOUBLE_EQ(c[2].seconds, 0);
    // 2024 is a leap year, so this date is valid, while 2023-02-29 is refused above. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(c[3].civil, (eng::CivilTime{2024, 2, 29, 23, 59, 59}));
}

TEST(ScriptParserTest, ServiceSettingsKeepTheirPathAndValueText) {
    // The second line has runs of spaces between its words, which must not end up in the path or
    // the value.
    const auto parsed = parseScript("service ads.fill.banner 0\nservice  analytics.status   unavailable\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].op, Op::Service);
    EXPECT_EQ(parsed.commands[0].name, "ads.fill.banner");
    // The parser checks the value, refusing 2 for this same path, yet hands it on as text and not
    // as a number.
    EXPECT_EQ(parsed.commands[0].setting, "0");
    EXPECT_EQ(parsed.commands[1].name, "analytics.status");
    EXPECT_EQ(parsed.commands[1].setting, "unavailable");
}

TEST(ScriptParserTest, RecordPrintsNameAKnownRecordAndKeepTheirFilterText) {
    const auto parsed = parseScript("print-records appopen\nprint-records  analytics  ad_impression ironsource \n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].op, Op::PrintRecords);
    EXPECT_EQ(parsed.commands[0].name, "appopen");
    // The filter is optional; without one the setting stays empty.
    EXPECT_EQ(parsed.commands[0].setting, "");
    EXPECT_EQ(parsed.commands[1].name, "analytics");
    // The filter is the rest of the line, so its inner space stays while the spaces around it go.
    EXPECT_EQ(parsed.commands[1].setting, "ad_impression ironsource");
}

TEST(ScriptParserTest, EveryCommandParsesWithItsLineNumber) {
    // The layout is uneven on purpose: a line ending in CR LF, an empty line, a leading tab,
    // trailing spaces and a last line without a newline must all parse.
    const std::string text =
        "# a tour\r\n"
        "seed 42\r\n"
        "prefs-set name string  Ann  Lee \n"
        "prefs-set volume float 0.5\n"
        "prefs-set coins int -7\n"
        "\n"
        "load Sandbox\n"
        "frames 12\n"
        "wait 1.25\n"
        "press PressAddCoin\n"
        "tap-world -1.5 0.77 2\n"
        "drag-cell 2 0 4 2\n"
        "line-cells 0 0 1 0 1 1\n"
        "ads close\n"
        "print-pref coins\n"
        "print-text Ground (2,0)\n"
        "\tprint-active SettingPanel\n"
        "dump";
    const auto parsed = parseScript(text);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& c = parsed.commands;
    // Eighteen lines give sixteen commands, as the comment and the empty line yield none. The
    // assertion is fatal because the loop uses this size to index the two lists below.
    ASSERT_EQ(c.size(), 16u);

    const std::vector<Op> ops = {Op::Seed,      Op::PrefsSet,  Op::PrefsSet,    Op::PrefsSet, Op::Load,      Op::Frames,
                                 Op::Wait,      Op::Press,     Op::TapWorld,    Op::DragCell, Op::LineCells, Op::Ads,
                                 Op::PrintPref, Op::PrintText, Op::PrintActive, Op::Dump};
    const std::vector<int> lines = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].op, ops[i]) << i;
        EXPECT_EQ(c[i].line, lines[i]) << i;
    }
    EXPECT_EQ(c[0].count, 42u);
    EXPECT_EQ(c[1].name, "name");
    // Spaces around the text are trimmed, but the two between the words are kept.
    EXPECT_EQ(c[1].value, eng::SettingValue(std::string("Ann  Lee")));
    // The value carries the type named in the script, so it is compared with a float here and a
    // 32-bit int next.
    EXPECT_EQ(c[2].value, eng::SettingValue(0.5f));
    EXPECT_EQ(c[3].value, eng::SettingValue(int32_t{-7}));
    EXPECT_EQ(c[4].name, "Sandbox");
    EXPECT_EQ(c[5].count, 12u);
    EXPECT_DOUBLE_EQ(c[6].seconds, 1.25);
    EXPECT_EQ(c[7].name, "PressAddCoin");
    // An exact comparison, so 0.77 has to arrive as the same float that the literal gives.
    EXPECT_EQ(c[8].point, glm::vec3(-1.5f, 0.77f, 2.0f));
    // Numbers pair up as column then row: 2 0 4 2 is a drag from cell (2,0) to cell (4,2).
    ASSERT_EQ(c[9].cells.size(), 2u);
    EXPECT_EQ(c[9].cells[1].column, 4);
    EXPECT_EQ(c[9].cells[1].row, 2);
    // Six numbers make three cells; an odd count is refused in the table above.
    ASSERT_EQ(c[10].cells.size(), 3u);
    EXPECT_EQ(c[10].cells[2].column, 1);
    EXPECT_EQ(c[10].cells[2].row, 1);
    EXPECT_EQ(c[11].outcome, platform::RewardedOutcome::Close);
    EXPECT_EQ(c[12].name, "coins");
    // The name runs to the end of the line, so an object name may contain spaces.
    EXPECT_EQ(c[13].name, "Ground (2,0)");
    EXPECT_EQ(c[14].name, "SettingPanel");
}

TEST(ScriptParserTest, ARecordedPlayParsesFromItsLaunchLine) {
    // The comment ahead of launch does not stop it from being the first command, and its options
    // come in another order than the usage text lists them.
    const auto parsed = parseScript(
        "# recorded\n"
        "launch 7 offline level 12 no-ads\n"
        "prefs-clear\n"
        "prefs-set-quoted board \"\"\n"
        "prefs-set-quoted note \" two\\nlines \\u00e9\"\n"
        "pointer down 1.5 2\n"
        "pointer move 3 4e2\n"
        "pointer up 5 6\n"
        "back\n"
        "ad-close\n"
        "cancel-press\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& c = parsed.commands;
    ASSERT_EQ(c.size(), 10u);
    // The pointer leads into the parsed result itself, so it is valid only as long as that result
    // lives.
    ASSERT_EQ(app::script::launchOf(parsed), &c[0]);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].count, 7u);
    EXPECT_TRUE(c[0].launch.noAds);
    EXPECT_TRUE(c[0].launch.offline);
    EXPECT_EQ(c[0].launch.level, 12);
    EXPECT_EQ(c[1].op, Op::PrefsClear);
    EXPECT_EQ(c[2].name, "board");
    // Quoting is how a script writes an empty string, since the plain prefs-set refuses a missing
    // value.
    EXPECT_EQ(c[2].value, eng::SettingValue(std::string()));
    EXPECT_EQ(c[3].value, eng::SettingValue(std::string(" two\nlines \xc3\xa9")));
    const std::vector<app::script::PointerAction> actions = {
        app::script::PointerAction::Down, app::script::PointerAction::Move, app::script::PointerAction::Up};
    // Exponents are accepted, so 4e2 is 400.
    const std::vector<glm::vec2> points = {{1.5f, 2.0f}, {3.0f, 400.0f}, {5.0f, 6.0f}};
    // The three pointer commands follow launch, prefs-clear and two quoted settings, hence the
    // offset of 4.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c[4 + i].op, Op::Pointer);
        EXPECT_EQ(c[4 + i].pointer, actions[i]);
        // A pointer shares the three-part point field with tap-world; the conversion drops z and
        // compares x and y.
        EXPECT_EQ(glm::vec2(c[4 + i].point), points[i]);
    }
    EXPECT_EQ(c[7].op, Op::Back);
    EXPECT_EQ(c[8].op, Op::AdClose);
    EXPECT_EQ(c[9].op, Op::CancelPress);

    const auto plain = parseScript("launch 3\n");
    ASSERT_FALSE(plain.error);
    // With no options given, both flags are false and the level counts as false in a condition.
    EXPECT_FALSE(plain.commands[0].launch.noAds || plain.commands[0].launch.offline || plain.commands[0].launch.level);
    // The parse result is a temporary here, which works because the returned pointer is only
    // compared with null and never followed.
    EXPECT_EQ(app::script::launchOf(parseScript("frames 1\n")), nullptr) << "other scripts start in the game scene";
}

}  // namespace
