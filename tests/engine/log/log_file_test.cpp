/*
 * Checks the file side of Log: openFile refuses a name that is not a regular file and explains why
 * through fileProblem, and an accepted file is rotated by size. Logging without a file is allowed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that cannot be opened gives an empty string, so a missing one fails the comparison.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, ALogNameThatIsNoRegularFileIsRefusedAtOnce) {
    test_support::TempDir dir;
    test_support::makeNamedPipe(dir / "pipe.log");
    fs::create_directory(dir / "folder.log");
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {{"pipe.log", "is a named pipe"}, {"folder.log", "is a directory"}};
    for (const auto& c : cases) {
        eng::Log log;
        log.setEchoToStderr(false);
        // Starts as true so that an open that never returned would fail the check below.
        bool opened = true;
        EXPECT_TRUE(test_support::returnsWithin(2s, {dir / "pipe.log"}, [&] {
            opened = log.openFile((dir / c.name).string());
        })) << c.name;
        EXPECT_FALSE(opened) << c.name;
        EXPECT_EQ(log.fileProblem(), (dir / c.name).string() + " " + c.problem);
        log.error("still logs");  // to nowhere, without a file
    }
}

TEST(LogFileTest, TheLogFileIsRotatedBySize) {
    test_support::TempDir dir;
    const fs::path file = dir / "game.log";
    eng::Log log;
    log.setEchoToStderr(false);
    // The prefix and newline count towards the 40 bytes: the first two lines take 18 + 19 = 37,
    // and the third would make 55, so each file holds two lines.
    ASSERT_TRUE(log.openFile(file.string(), {40, 2}));
    for (const char* text : {"first line", "second line", "third line", "fourth line", "fifth line"}) log.info(text);
    log.error("sixth line");
    // Closed first, so the checks do not depend on when lines are flushed.
    log.closeFile();
    EXPECT_EQ(contents(file), "[info] fifth line\n[error] sixth line\n");
    EXPECT_EQ(contents(file.string() + ".1"), "[info] third line\n[info] fourth line\n");
    EXPECT_EQ(contents(file.string() + ".2"), "[info] first line\n[info] second line\n");
    EXPECT_FALSE(fs::exists(file.string() + ".3"));
}

}  // namespace
