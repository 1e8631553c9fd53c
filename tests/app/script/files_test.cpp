#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> scriptFiles() {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(MF_TEST_SCENARIOS_DIR)) {
        if (entry.path().extension() == ".mfs") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

app_test::RunResult runScript(const fs::path& script) {
    app_test::TempDir data;
    return app_test::runBinary({"--data-dir", data.path().string(), "--script", script.string()});
}

// Every x.mfs in the scripts folder runs through the real program twice, each time
// with a fresh data folder: both runs succeed, print the same bytes, and match x.expected.
TEST(ScriptFilesTest, EveryScriptPrintsItsExpectedOutputOnEveryRun) {
    const std::vector<fs::path> scripts = scriptFiles();
    ASSERT_FALSE(scripts.empty()) << "no .mfs files in " << MF_TEST_SCENARIOS_DIR;
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        fs::path expectedFile = script;
        expectedFile.replace_extension(".expected");
        ASSERT_TRUE(fs::exists(expectedFile)) << "missing " << expectedFile;

        const app_test::RunResult first = runScript(script);
        const app_test::RunResult second = runScript(script);
        EXPECT_EQ(first.exitCode, 0) << first.err;
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(first.out, second.out);
        EXPECT_EQ(first.out, app_test::readText(expectedFile));
    }
}

}  // namespace
