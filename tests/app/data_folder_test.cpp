/*
 * Runs the real binary several times on one temporary folder to check who may use it at the same
 * time. A long autoplay run holds the folder while a table of writing commands is tried against
 * it, then the same table is tried again after the kill. Reads are checked in both phases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_test_support.h"

namespace {

// One game holds the data folder: while it plays, every other run that writes the store is
// refused in one line, reads still work, and once it is killed (-9) the folder is free.
TEST(DataFolderLockTest, ASecondWriterIsRefusedUntilTheFirstIsKilled) {
    app_test::TempDir data;
    const std::string dir = data.path().string();
    const std::filesystem::path script = data / "one.mfs";
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before a run reads it.
    std::ofstream(script) << "prefs-set level int 2\n";

    app_test::RunningBinary first({"--data-dir", dir, "--autoplay", "1000", "--seed", "3"});
    // A first line of output shows that the game is under way; without this wait a writer could
    // reach the folder before it.
    ASSERT_NE(first.readLine(), "") << "the first game printed nothing";

    const struct {
        const char* name;
        std::vector<std::string> args;
    } writers[] = {
        {"headless", {"--headless", "--frames", "1"}},
        {"autoplay", {"--autoplay", "1"}},
        {"script", {"--script", script.string()}},
        {"prefs set", {"prefs", "set", "level", "int", "2"}},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        std::vector<std::string> args{"--data-dir", dir};
        args.insert(args.end(), w.args.begin(), w.args.end());
        const app_test::RunResult run = app_test::runBinary(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(app_test::lineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find("is in use by another mergefront"), std::string::npos) << run.err;
    }
    const app_test::RunResult list = app_test::runBinary({"--data-dir", dir, "prefs", "list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("FirstGame int"), std::string::npos) << list.out;

    first.killHard();
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        std::vector<std::string> args{"--data-dir", dir};
        args.insert(args.end(), w.args.begin(), w.args.end());
        const app_test::RunResult run = app_test::runBinary(args);
        EXPECT_EQ(run.err.find("in use"), std::string::npos) << run.err;
    }
    const app_test::RunResult get = app_test::runBinary({"--data-dir", dir, "prefs", "get", "level"});
    // The table's order matters here: prefs set runs last, so level is 2 whatever the autoplay run
    // before it saved.
    EXPECT_EQ(get.out, "2\n") << get.err;
}

}  // namespace
