#include <gtest/gtest.h>

#include <string>

#include "app/app_test_support.h"

namespace {

// The plain run modes through the real program.
TEST(CommandLineRunTest, HeadlessRunsTheAskedFramesAndLogsToTheDataFolder) {
    app_test::TempDir data;
    const auto run = app_test::runBinary({"--headless", "--frames", "7", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string log = app_test::readText(data / "mergefront.log");
    EXPECT_NE(log.find("scene loaded: SceneGame"), std::string::npos) << log;
    EXPECT_NE(log.find("headless run: 7 frames in scene SceneGame"), std::string::npos) << log;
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
