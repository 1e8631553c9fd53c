/*
 * Checks how RotatingFile keeps a growing file within a byte limit. When an append would pass the
 * limit, the file becomes .1, each older one moves up a number, and the oldest beyond the allowed
 * count is dropped. The second number given to open is that count. A failed move closes the file
 * for good and leaves a reason in problem().
 */
#include "engine/files/rotating_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path numbered(const fs::path& file, int n) { return file.string() + "." + std::to_string(n); }

// Adding 100 keeps the number at three digits for the 30 lines used, so they all have the same
// length.
std::string line(int i) { return "line " + std::to_string(100 + i) + " of the record\n"; }  // 24 bytes

TEST(RotatingFileTest, KeepsTheFileWithinTheLimitAndTheNewestOldOnes) {
    test_support::TempDir dir;
    const fs::path file = dir / "record.jsonl";
    eng::RotatingFile out;
    ASSERT_TRUE(out.open(file, {100, 3}));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(out.append(line(i))) << out.problem();

    // Four lines fit in 100 bytes; the 30 lines fill files of 4, 4, 4, ... and the
    // last two lines are in the current file.
    const std::string expected[] = {line(28) + line(29), line(24) + line(25) + line(26) + line(27),
                                    line(20) + line(21) + line(22) + line(23),
                                    line(16) + line(17) + line(18) + line(19)};
    // Read while out is still open, so appended lines must reach the file without waiting for a
    // close.
    EXPECT_EQ(contents(file), expected[0]);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(contents(numbered(file, n)), expected[n]) << n;
    EXPECT_FALSE(fs::exists(numbered(file, 4)));
}

TEST(RotatingFileTest, AFileAlreadyAtTheLimitIsMovedAsideWhenOpened) {
    test_support::TempDir dir;
    const fs::path file = dir / "big.log";
    // Exactly 100 bytes already counts as full on opening, so the next append starts an empty
    // file.
    std::ofstream(file) << std::string(100, 'x');
    std::ofstream(numbered(file, 1)) << "older";
    eng::RotatingFile out;
    ASSERT_TRUE(out.open(file, {100, 2}));
    ASSERT_TRUE(out.append("fresh\n"));
    EXPECT_EQ(contents(file), "fresh\n");
    EXPECT_EQ(contents(numbered(file, 1)), std::string(100, 'x'));
    EXPECT_EQ(contents(numbered(file, 2)), "older");
}

TEST(RotatingFileTest, ARotationThatCannotMoveAFileStopsTheFileAndSaysWhy) {
    test_support::TempDir dir;
    const fs::path file = dir / "stuck.log";
    std::ofstream(numbered(file, 1)) << "old";
    // With two old files allowed, rotation must move .1 onto .2. The entry inside keeps .2 from
    // being an empty folder that could simply be removed.
    fs::create_directories(numbered(file, 2) / "full");  // a file cannot replace a folder
    eng::RotatingFile out;
    ASSERT_TRUE(out.open(file, {10, 2}));
    // Nine bytes fit within ten; the second line would make 18 and forces the rotation.
    ASSERT_TRUE(out.append("12345678\n"));
    EXPECT_FALSE(out.append("12345678\n"));
    EXPECT_FALSE(out.isOpen());
    EXPECT_NE(out.problem().find("cannot move"), std::string::npos) << out.problem();
    EXPECT_FALSE(out.append("more\n"));
    EXPECT_LE(fs::file_size(file), 10u);
}

}  // namespace
