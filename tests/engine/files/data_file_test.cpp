/*
 * Tries openDataFile and readDataFile on real files, folders, pipes and devices in a temporary
 * folder. A result carries the file or text on success, a problem message when the name exists but
 * is refused, and a separate missing flag when there is nothing to read. The refusals depend on
 * what kind of file the name leads to, and must come without waiting.
 */
#include "engine/files/data_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace {

using eng::DataFileMode;
using namespace std::chrono_literals;

// Opening a named pipe normally blocks until the other end is opened, so each open runs under a
// two second limit; a hang then fails the test instead of stopping the run.
TEST(DataFileTest, OnlyRegularFilesAreOpenedAndNothingElseWaits) {
    test_support::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    test_support::makeNamedPipe(dir / "pipe");
    // The link is followed, so the refusal names the device behind it. Reading /dev/zero never
    // reaches an end.
    std::filesystem::create_symlink("/dev/zero", dir / "device");
    std::ofstream(dir / "plain") << "text";
    const struct {
        const char* name;
        DataFileMode mode;
        bool opens;
        const char* problem;
    } cases[] = {
        {"plain", DataFileMode::Read, true, ""},
        {"plain", DataFileMode::Append, true, ""},
        {"plain", DataFileMode::CreateFresh, false, "cannot be opened (File exists)"},
        {"folder", DataFileMode::Read, false, "is a directory"},
        {"folder", DataFileMode::Append, false, "is a directory"},
        {"pipe", DataFileMode::Read, false, "is a named pipe"},
        {"pipe", DataFileMode::Append, false, "is a named pipe"},
        {"device", DataFileMode::Read, false, "is a device"},
        {"device", DataFileMode::Append, false, "is a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives outside the lambda so that the checks below can see the result.
        eng::DataFileOpen opened;
        EXPECT_TRUE(
            test_support::returnsWithin(2s, {dir / "pipe"}, [&] { opened = eng::openDataFile(dir / c.name, c.mode); }));
        EXPECT_EQ(static_cast<bool>(opened.file), c.opens);
        EXPECT_EQ(opened.problem, c.problem);
        // A refused name still exists, so it must not be mistaken for a missing one.
        EXPECT_FALSE(opened.missing);
    }
}

TEST(DataFileTest, APipeWithSomeoneAtTheOtherEndIsStillRefused) {
    test_support::TempDir dir;
    test_support::makeNamedPipe(dir / "pipe");
    // The reader has to come first: a non-blocking open for writing fails on a pipe that nobody
    // reads. With both ends held, a plain open would succeed at once, so the refusal has to come
    // from the file's type.
    const int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open((dir / "pipe").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(writer, 0);
    for (DataFileMode mode : {DataFileMode::Read, DataFileMode::Append}) {
        const eng::DataFileOpen opened = eng::openDataFile(dir / "pipe", mode);
        EXPECT_FALSE(opened.file);
        EXPECT_EQ(opened.problem, "is a named pipe");
    }
    ::close(reader);
    ::close(writer);
}

TEST(DataFileTest, MissingFilesAreSaidMissingForReadingAndCreatedForAppending) {
    test_support::TempDir dir;
    const eng::DataFileOpen read = eng::openDataFile(dir / "none", DataFileMode::Read);
    EXPECT_FALSE(read.file);
    EXPECT_TRUE(read.missing);
    // Asking to read must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));

    const eng::DataFileOpen fresh = eng::openDataFile(dir / "new", DataFileMode::CreateFresh);
    ASSERT_TRUE(fresh.file);
    // A fresh file is readable and writable by its owner alone (0600). The mask keeps just the
    // permission bits for the comparison.
    EXPECT_EQ(std::filesystem::status(dir / "new").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(eng::openDataFile(dir / "appended", DataFileMode::Append).file);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "appended"));
}

TEST(DataFileTest, ReadsAWholeFileUpToTheLimit) {
    test_support::TempDir dir;
    std::ofstream(dir / "small") << std::string(10, 'a');
    // The limit is inclusive: ten bytes pass a limit of 10, while a limit of 9 refuses the file
    // and gives no partial text.
    const struct {
        std::size_t limit;
        bool reads;
    } cases[] = {{10, true}, {9, false}};
    for (const auto& c : cases) {
        const eng::DataFileText read = eng::readDataFile(dir / "small", c.limit);
        EXPECT_EQ(read.text.has_value(), c.reads) << c.limit;
        // value_or lets a refused read compare as an empty string, since there is no text to look
        // at.
        EXPECT_EQ(read.text.value_or(""), c.reads ? std::string(10, 'a') : "") << c.limit;
        EXPECT_EQ(read.problem, c.reads ? "" : "is larger than 9 bytes") << c.limit;
    }
    EXPECT_TRUE(eng::readDataFile(dir / "none").missing);
    EXPECT_EQ(eng::readDataFile(dir.path()).problem, "is a directory");
}

}  // namespace
