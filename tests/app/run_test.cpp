#include <gtest/gtest.h>

#include <string>

#include "app_test_support.h"

namespace {

// The plain run modes through the real program: headless with a frame count, and
// the windowed default, which says it falls back to headless until the window exists.
TEST(CommandLineRunTest, HeadlessRunsTheAskedFramesAndLogsToTheDataFolder) {
    app_test::TempDir data;
    const auto run = app_test::runBinary({"--headless", "--frames", "7", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string log = app_test::readText(data / "mergefront.log");
    EXPECT_NE(log.find("scene loaded: Sandbox"), std::string::npos) << log;
    EXPECT_NE(log.find("headless run: 7 frames in scene Sandbox"), std::string::npos) << log;
}

TEST(CommandLineRunTest, WithoutHeadlessItSaysTheWindowIsMissingAndRunsHeadless) {
    app_test::TempDir data;
    const auto run = app_test::runBinary({"--frames", "2", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.rfind("mergefront: the game window is not built yet; running headless\n", 0), 0u) << run.err;
    EXPECT_NE(app_test::readText(data / "mergefront.log").find("headless run: 2 frames"), std::string::npos);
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
}

}  // namespace
