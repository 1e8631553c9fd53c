/*
 * Starts the real program in its headless and script modes and judges it by exit code, output and
 * log. A headless run reports what it did in mergefront.log in the data folder, while a script run
 * prints its answers to standard output and its errors to the error stream. Each test works in
 * temporary folders, so saved values and logs begin empty. Where a test runs the program again on
 * the same folder, the later run sees what the earlier one saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "support/named_pipe.h"

namespace {

// The plain run modes through the real program.
TEST(CommandLineRunTest, HeadlessRunsTheAskedFramesAndLogsToTheDataFolder) {
    app_test::TempDir data;
    // Seven frames end long before the splash does, so the run finishes in the scene it started
    // in.
    const auto run = app_test::runBinary({"--headless", "--frames", "7", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string log = app_test::readText(data / "mergefront.log");
    EXPECT_NE(log.find("scene loaded: SceneSplash"), std::string::npos) << log;
    EXPECT_NE(log.find("headless run: 7 frames in scene SceneSplash"), std::string::npos) << log;
}

// A plain run starts at the splash, which opens the game scene by itself after its
// six seconds (360 frames), counting the launch on the way.
TEST(CommandLineRunTest, AHeadlessRunGoesFromTheSplashToTheGame) {
    app_test::TempDir data;
    // The splash takes 360 frames, six seconds at 60 a second, so 400 leaves about 40 for the game
    // scene.
    const auto run = app_test::runBinary({"--headless", "--frames", "400", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = app_test::readText(data / "mergefront.log");
    const size_t splash = log.find("scene loaded: SceneSplash");
    const size_t game = log.find("scene loaded: SceneGame");
    ASSERT_NE(splash, std::string::npos) << log;
    ASSERT_NE(game, std::string::npos) << log;
    EXPECT_LT(splash, game);
    EXPECT_NE(log.find("headless run: 400 frames in scene SceneGame"), std::string::npos) << log;
    // A second process reads the count back, so it was saved to disk and not just held in memory.
    // In a new folder one launch gives 1.
    const auto count = app_test::runBinary({"prefs", "get", "CountOpenAds", "--data-dir", data.path().string()});
    EXPECT_EQ(count.out, "1\n");
}

TEST(CommandLineRunTest, ScriptProblemsExitWith1AndNameTheLine) {
    app_test::TempDir data;
    const std::filesystem::path script = data / "bad.mfs";
    {
        std::ofstream out(script);
        out << "print-pref coins\n# next line is wrong\npress NoSuchButton\nprint-pref coins\n";
    }
    const auto bad = app_test::runBinary({"--data-dir", data.path().string(), "--script", script.string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "coins=<unset>\n");
    EXPECT_NE(bad.err.find("script error: line 3: press: no active button named 'NoSuchButton'\n"), std::string::npos)
        << bad.err;

    const auto missing =
        app_test::runBinary({"--data-dir", data.path().string(), "--script", (data / "none.mfs").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("script error: cannot read"), std::string::npos) << missing.err;

    // A folder reads as an empty stream: it must not pass for an empty script.
    const auto folder = app_test::runBinary({"--data-dir", data.path().string(), "--script", data.path().string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(folder.out, "");
    EXPECT_EQ(folder.err, "script error: cannot read " + data.path().string() + ": it is a folder\n");
}

// The real program: the same unlock goes to matchmaking in a script run (which
// always sees a network) and to the no-connection popup with --offline.
TEST(CommandLineRunTest, OfflineRunsShowTheNoConnectionPopup) {
    app_test::TempDir dir;
    const auto script = dir / "unlock.mfs";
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
    // Both cases save IsUnlockPVPRV=1, so losing the network changes which panel opens and not the
    // unlock itself.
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
        // A new folder for each case, since the unlock saved by the online run would otherwise be
        // there when the offline one starts.
        app_test::TempDir data;
        std::vector<std::string> args{"--data-dir", data.path().string(), "--script", script.string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const app_test::RunResult run = app_test::runBinary(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.expected);
    }
}

// A script run reads the settable wall clock from its fixed start, whatever the date.
TEST(CommandLineRunTest, ScriptsStartTheWallClockAtTheFixedMoment) {
    app_test::TempDir dir;
    const auto script = dir / "clock.mfs";
    // wait 2 moves the clock by two seconds and clock +48 by 48 hours, so 12:00:00 on 1 January
    // becomes 12:00:02 on 3 January.
    std::ofstream(script) << "print-clock\nwait 2\nclock +48\nprint-clock\n";
    app_test::TempDir data;
    const app_test::RunResult run =
        app_test::runBinary({"--data-dir", data.path().string(), "--script", script.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "clock=2025-01-01 12:00:00\nclock=2025-01-03 12:00:02\n");
}

// A data folder whose files are not files: the run starts, plays and ends, with
// one line about each, and never waits on a named pipe.
TEST(CommandLineRunTest, DataFilesThatAreNoRegularFilesDoNotStopTheRun) {
    using namespace std::chrono_literals;
    const struct {
        const char* name;
        bool pipe;
        const char* line;
    } cases[] = {
        {"ads.json", false, "ads.json is a directory; using built-in defaults"},
        {"ads.json", true, "ads.json is a named pipe; using built-in defaults"},
        {"ads.jsonl", true, "ads.jsonl is a named pipe"},
        {"mergefront.log", true, "mergefront.log is a named pipe; the log goes to stderr only"},
        {"mergefront.log", false, "mergefront.log is a directory; the log goes to stderr only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pipe ? " pipe" : " directory"));
        app_test::TempDir data;
        if (c.pipe) {
            test_support::makeNamedPipe(data / c.name);
        } else {
            std::filesystem::create_directory(data / c.name);
        }
        app_test::RunResult run;
        // Opening a named pipe normally blocks until the other end is opened too, so a plain open
        // of such a file would hang the run. The time limit turns that into a failure.
        EXPECT_TRUE(test_support::returnsWithin(20s, {data / c.name}, [&] {
            run = app_test::runBinary({"--headless", "--frames", "3", "--data-dir", data.path().string()});
        }));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // True when mergefront.log is an ordinary file in this case. When it is itself the pipe or
        // folder, the log text is taken from the error stream; reading the pipe here could block
        // the test.
        const bool logFile = std::string(c.name) != "mergefront.log";
        const std::string log = logFile ? app_test::readText(data / "mergefront.log") : run.err;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        // Shows that the run got through its three frames and did not end early with exit code 0.
        EXPECT_NE(log.find("headless run: 3 frames"), std::string::npos) << log;
    }
}

}  // namespace
