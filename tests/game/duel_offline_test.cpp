/*
 * Checks the offline switch twice: first as a parsed option, then by running the program on a
 * script and comparing what it prints. The script unlocks the duel through a completed video and
 * reports which panel is active and whether the unlock was saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/app_test_support.h"
#include "app/command_line.h"

namespace {

TEST(DuelOfflineTest, TheOfflineSwitchIsParsed) {
    // The parsed options may be absent, so each result is asserted before it is dereferenced.
    const app::ParsedCommandLine plain = app::parseCommandLine({"--headless"});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->offline);
    const app::ParsedCommandLine offline = app::parseCommandLine({"--script", "a.mfs", "--offline"});
    ASSERT_TRUE(offline.options);
    EXPECT_TRUE(offline.options->offline);
    EXPECT_EQ(offline.options->mode, app::RunMode::Script);
}

// The real program: the same unlock goes to matchmaking in a script run (which
// always sees a network) and to the no-connection popup with --offline.
TEST(DuelOfflineTest, OfflineRunsShowTheNoConnectionPopup) {
    app_test::TempDir dir;
    const auto script = dir / "unlock.mfs";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before any run reads it.
    std::ofstream(script) << "prefs-set FirstGame int 1\n"
                             "prefs-set Tutorial int 1\n"
                             "prefs-set level int 10\n"
                             "load SceneGame\n"
                             "wait 1\n"
                             "ads complete\n"
                             "press PressUnlockPVP_VideoAds\n"
                             "wait 4\n"
                             "print-active FindUserPVPPanel\n"
                             "print-active CheckInternet_Panel\n"
                             "print-pref IsUnlockPVPRV\n";
    // Both rows expect IsUnlockPVPRV=1: being offline changes the panel that opens but does not
    // lose the unlock.
    const struct {
        const char* name;
        std::vector<std::string> flags;
        const char* expected;
    } cases[] = {
        {"online", {}, "FindUserPVPPanel: true\nCheckInternet_Panel: false\nIsUnlockPVPRV=1\n"},
        {"offline", {"--offline"}, "FindUserPVPPanel: false\nCheckInternet_Panel: true\nIsUnlockPVPRV=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new data directory for each row keeps the unlock saved by the online run out of the
        // offline one.
        app_test::TempDir data;
        std::vector<std::string> args{"--data-dir", data.path().string(), "--script", script.string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const app_test::RunResult run = app_test::runBinary(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.expected);
    }
}

}  // namespace
