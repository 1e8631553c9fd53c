/*
 * Feeds lists of words to parseCommandLine and checks what comes back. An accepted line gives
 * filled options. A refusal, the help and the version give no options but a text, an exit code and
 * a flag that says whether the text is an error. Tables of cases cover the run modes, the prefs
 * and save subcommands, and the exact wording of number and path errors. The last test starts the
 * real binary to see that a refusal reaches stderr.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/app_test_support.h"

namespace {

using app::PrefsAction;
using app::RunMode;

// One accepted command line and the options it must give. The rows fill the fields by position, so
// a field added in the middle would shift the values after it; one added at the end with a
// default, like offline, leaves the rows valid.
struct GoodCase {
    std::vector<std::string> args;
    RunMode mode;
    std::string dataDir;
    uint64_t seed;
    std::optional<int> frames;
    std::string script;
    bool offline = false;
};

TEST(CommandLineTest, GoodArgumentsFillTheOptions) {
    // The empty list pins the defaults: a window, seed 1 and no frame count. Frames 0 is a real
    // count and differs from nullopt, which means not given. A leading zero does not mean octal,
    // so 010 is 10 and not 8. With both --headless and --script, the mode is Script.
    const std::vector<GoodCase> cases = {
        {{}, RunMode::Windowed, "", 1, std::nullopt, ""},
        {{"--frames", "5"}, RunMode::Windowed, "", 1, 5, ""},
        {{"--headless"}, RunMode::Headless, "", 1, std::nullopt, ""},
        {{"--headless", "--frames", "30", "--seed", "7", "--data-dir", "/tmp/d"},
         RunMode::Headless,
         "/tmp/d",
         7,
         30,
         ""},
        {{"--seed", "18446744073709551615", "--headless", "--frames", "0"}, RunMode::Headless, "", UINT64_MAX, 0, ""},
        {{"--seed", "010", "--frames", "010"}, RunMode::Windowed, "", 10, 10, ""},
        {{"--frames", "2147483647"}, RunMode::Windowed, "", 1, 2147483647, ""},
        {{"--script", "tour.mfs", "--seed", "3"}, RunMode::Script, "", 3, std::nullopt, "tour.mfs"},
        {{"--headless", "--script", "a b.mfs"}, RunMode::Script, "", 1, std::nullopt, "a b.mfs"},
        {{"--script", "a.mfs", "--offline"}, RunMode::Script, "", 1, std::nullopt, "a.mfs", true},
        {{"prefs", "list"}, RunMode::Prefs, "", 1, std::nullopt, ""},
        {{"--data-dir", "d", "prefs", "list"}, RunMode::Prefs, "d", 1, std::nullopt, ""},
        {{"prefs", "list", "--data-dir", "d"}, RunMode::Prefs, "d", 1, std::nullopt, ""},
        {{"notifications"}, RunMode::Notifications, "", 1, std::nullopt, ""},
        {{"notifications", "--data-dir", "d"}, RunMode::Notifications, "d", 1, std::nullopt, ""},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const app::ParsedCommandLine parsed = app::parseCommandLine(c.args);
        // This has to stop the test, because the lines below read through options, which is empty
        // after a refusal.
        ASSERT_TRUE(parsed.options) << parsed.text;
        EXPECT_EQ(parsed.options->mode, c.mode);
        EXPECT_EQ(parsed.options->dataDir, c.dataDir);
        EXPECT_EQ(parsed.options->seed, c.seed);
        EXPECT_EQ(parsed.options->frames, c.frames);
        EXPECT_EQ(parsed.options->script, c.script);
        EXPECT_EQ(parsed.options->offline, c.offline);
    }
}

// Recording has no run mode of its own: the game stays windowed, and --seed and --frames still
// apply.
TEST(CommandLineTest, RecordPlaysInTheWindowAndNamesTheFile) {
    const app::ParsedCommandLine parsed =
        app::parseCommandLine({"--record", "play.mfs", "--seed", "4", "--frames", "9"});
    ASSERT_TRUE(parsed.options) << parsed.text;
    EXPECT_EQ(parsed.options->mode, RunMode::Windowed);
    EXPECT_EQ(parsed.options->record, "play.mfs");
    EXPECT_EQ(parsed.options->seed, 4u);
    EXPECT_EQ(parsed.options->frames, 9);
    // The mode is the same with or without recording, so an empty name is what marks a run that
    // records nothing.
    EXPECT_TRUE(app::parseCommandLine({"--frames", "9"}).options->record.empty());
}

struct PrefsCase {
    std::vector<std::string> args;
    PrefsAction action;
    std::string key;
    eng::SettingValue value;
};

TEST(CommandLineTest, PrefsSubcommandsCarryKeyAndTypedValue) {
    // The type word decides how the value is read, not its look: 12 after string stays text. The
    // lowest int32 also shows that a leading minus in the value is not taken for an option.
    const std::vector<PrefsCase> cases = {
        {{"prefs", "get", "level"}, PrefsAction::Get, "level", {}},
        {{"prefs", "set", "level", "int", "9"}, PrefsAction::Set, "level", int32_t{9}},
        {{"prefs", "set", "level", "int", "-2147483648"}, PrefsAction::Set, "level", int32_t{INT32_MIN}},
        {{"prefs", "set", "volume", "float", "0.25"}, PrefsAction::Set, "volume", 0.25f},
        {{"prefs", "set", "name", "string", "Ann Lee"}, PrefsAction::Set, "name", std::string("Ann Lee")},
        {{"prefs", "set", "digits", "string", "12"}, PrefsAction::Set, "digits", std::string("12")},
    };
    for (const PrefsCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const app::ParsedCommandLine parsed = app::parseCommandLine(c.args);
        ASSERT_TRUE(parsed.options) << parsed.text;
        EXPECT_EQ(parsed.options->mode, RunMode::Prefs);
        EXPECT_EQ(parsed.options->prefs.action, c.action);
        EXPECT_EQ(parsed.options->prefs.key, c.key);
        // The Get row has only a default value as a filler, so there is nothing to compare for it.
        if (c.action == PrefsAction::Set) {
            EXPECT_EQ(parsed.options->prefs.value, c.value);
        }
    }
}

TEST(CommandLineTest, BadArgumentsGiveOneErrorLineAndExitCode2) {
    // The rows cover unknown words, missing or malformed values, words left over and modes that
    // exclude each other. Some sit at the edge of a type: 2147483648 is one more than an int32 can
    // hold, and 1e99 is too large for a float. C's own float parsing accepts nan, but here it must
    // be refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--frames"},
        {"--frames", "many"},
        {"--frames", "-1"},
        {"--seed", "x"},
        {"--seed", "-3"},
        {"--script", "a.mfs", "--frames", "3"},
        {"prefs"},
        {"prefs", "frob"},
        {"prefs", "list", "extra"},
        {"prefs", "get"},
        {"prefs", "set", "k", "int"},
        {"prefs", "set", "k", "bool", "1"},
        {"prefs", "set", "k", "int", "9x"},
        {"prefs", "set", "k", "int", "2147483648"},
        {"prefs", "set", "k", "float", "nan"},
        {"prefs", "set", "k", "float", "1e99"},
        {"--script", "a.mfs", "prefs", "list"},
        {"notifications", "extra"},
        {"notifications", "--script", "a.mfs"},
        {"--headless", "notifications"},
        {"prefs", "list", "notifications"},
        {"save"},
        {"save", "export"},
        {"save", "import"},
        {"save", "reset", "extra"},
        {"save", "frob"},
        {"save", "export", "a.json", "--headless"},
        {"--script", "a.mfs", "save", "reset"},
        {"prefs", "list", "save", "reset"},
        {"--assets"},
        {"--record", "a.mfs", "--headless"},
        {"--record", "a.mfs", "--script", "b.mfs"},
        {"--record", "a.mfs", "--autoplay", "1"},
        {"--record", "a.mfs", "--screenshot", "a.png"},
        {"--record", "a.mfs", "prefs", "list"},
        {"--record", "a.mfs", "notifications"},
        {"--record", "a.mfs", "balance", "--levels", "1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const app::ParsedCommandLine parsed = app::parseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_TRUE(parsed.textIsError);
        // With start position 0, rfind can match only at the very beginning, so this is a prefix
        // test and not a search through the text.
        EXPECT_EQ(parsed.text.rfind("mergefront: ", 0), 0u) << parsed.text;
        EXPECT_EQ(app_test::lineCount(parsed.text), 1u) << parsed.text;
        EXPECT_EQ(parsed.text.back(), '\n');
    }
}

// A refused command line and the part of its message that differs from row to row; the loop adds
// the common beginning and end.
struct BadNumberCase {
    std::vector<std::string> args;
    std::string message;  // between "mergefront: " and " (see mergefront --help)"
};

// Counts and the seed name their argument and the allowed range in plain digits; a
// path given as "" is refused rather than read as not given.
TEST(CommandLineTest, OutOfRangeNumbersAndEmptyPathsNameTheArgument) {
    // The limits are written out as digits, so a changed range or a number printed in another form
    // fails here. Frames and autoplay end at the int32 maximum and the seed at the uint64 maximum,
    // while level ends at 99999.
    const std::string frames = "--frames: expected a whole number from 0 to 2147483647, got ";
    const std::string level = "--level: expected a whole number from 1 to 99999, got ";
    const std::string autoplay = "--autoplay: expected a whole number from 1 to 2147483647, got ";
    const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
    // Several values lie just outside a limit, such as 0 and 100000 for the level. The message
    // quotes the argument as it was typed, so a number too big for its type is not shown wrapped
    // or cut. The escape byte must come out as visible characters, because a terminal would obey
    // the raw sequence and clear the screen. The save file is named without dashes, being a plain
    // word and not an option.
    const std::vector<BadNumberCase> cases = {
        {{"--level", "0"}, level + "'0'"},
        {{"--level", "2147483648"}, level + "'2147483648'"},
        {{"--level", "100000"}, level + "'100000'"},
        {{"--frames", "-5"}, frames + "'-5'"},
        {{"--frames", "1e3"}, frames + "'1e3'"},
        {{"--frames", "\x1b[2J"}, frames + "'\\x1b[2J'"},
        {{"--autoplay", "0"}, autoplay + "'0'"},
        {{"--autoplay", "99999999999"}, autoplay + "'99999999999'"},
        {{"--seed", "18446744073709551616"}, seed + "'18446744073709551616'"},
        {{"--seed", "99999999999999999999999"}, seed + "'99999999999999999999999'"},
        {{"--seed", "-3"}, seed + "'-3'"},
        {{"--seed", "0x10"}, seed + "'0x10'"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--script", ""}, "--script: the file name is empty"},
        {{"--screenshot", ""}, "--screenshot: the file name is empty"},
        {{"--record", ""}, "--record: the file name is empty"},
        {{"prefs", "list", "--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--assets", ""}, "--assets: the folder name is empty"},
        {{"save", "export", ""}, "file: the file name is empty"},
    };
    for (const BadNumberCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const app::ParsedCommandLine parsed = app::parseCommandLine(c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_TRUE(parsed.textIsError);
        EXPECT_EQ(parsed.text, "mergefront: " + c.message + " (see mergefront --help)\n");
    }
}

// save export|import FILE and save reset, with the data folder and --assets before or after.
TEST(CommandLineTest, SaveSubcommandsCarryTheActionAndTheFile) {
    // Reset takes no file, so its name stays empty; an extra word after it is refused in the
    // bad-argument table.
    const struct {
        std::vector<std::string> args;
        app::SaveAction action;
        std::string file;
    } cases[] = {
        {{"save", "export", "backup.json"}, app::SaveAction::Export, "backup.json"},
        {{"--data-dir", "d", "save", "import", "a b.json"}, app::SaveAction::Import, "a b.json"},
        {{"save", "reset", "--data-dir", "d"}, app::SaveAction::Reset, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const app::ParsedCommandLine parsed = app::parseCommandLine(c.args);
        ASSERT_TRUE(parsed.options) << parsed.text;
        EXPECT_EQ(parsed.options->mode, app::RunMode::Save);
        EXPECT_EQ(parsed.options->save.action, c.action);
        EXPECT_EQ(parsed.options->save.file, c.file);
    }
    // The assets folder is checked on an ordinary headless run, as it is not tied to the save
    // subcommand.
    const app::ParsedCommandLine assets = app::parseCommandLine({"--headless", "--assets", "/opt/mf"});
    ASSERT_TRUE(assets.options);
    EXPECT_EQ(assets.options->assetsDir, "/opt/mf");
}

// The version and the commit: hex digits (with "-dirty" after uncommitted changes), or
// "unknown" for a build outside a git checkout.
TEST(CommandLineTest, VersionGoesToStdoutWithTheCommit) {
    // The version is also given when another option comes first, and no options come back, so
    // there is no run to start.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"}, {"--headless", "--version"}}) {
        const app::ParsedCommandLine parsed = app::parseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_FALSE(parsed.textIsError);
        // regex_match must cover the whole text, including the newline at its end. For example,
        // mergefront 1.2.3 (commit 0a1b2c3-dirty) fits, while a commit of six digits does not.
        EXPECT_TRUE(std::regex_match(
            parsed.text, std::regex(R"(mergefront \d+\.\d+\.\d+ \(commit ([0-9a-f]{7,40}(-dirty)?|unknown)\)\n)")))
            << parsed.text;
    }
}

// Like a refusal, help returns no options; exit code 0 and the cleared error flag tell the two
// apart.
TEST(CommandLineTest, HelpGoesToStdoutWithExitCode0) {
    const app::ParsedCommandLine top = app::parseCommandLine({"--help"});
    EXPECT_FALSE(top.options);
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_FALSE(top.textIsError);
    EXPECT_NE(top.text.find("--data-dir"), std::string::npos) << top.text;

    // Help has to win over the check for missing words, since an incomplete prefs set is otherwise
    // refused with exit code 2.
    const app::ParsedCommandLine sub = app::parseCommandLine({"prefs", "set", "--help"});
    EXPECT_EQ(sub.exitCode, 0);
    EXPECT_NE(sub.text.find("int, float or string"), std::string::npos) << sub.text;
}

TEST(CommandLineTest, TheBinaryReportsBadArgumentsOnOneStderrLine) {
    const app_test::RunResult run = app_test::runBinary({"--frames", "lots", "--headless"});
    EXPECT_EQ(run.exitCode, 2);
    // Nothing may go to stdout, or a program reading the output would take the complaint for a
    // result.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(app_test::lineCount(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find("--frames"), std::string::npos) << run.err;
}

}  // namespace
