#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// An open file descriptor, closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset();

private:
    int fd_ = -1;
};

enum class DataFileMode {
    Read,         // an existing file, read only
    Append,       // created if missing (as fopen would, under the umask), written at the end
    CreateFresh,  // created here, failing if anything has the name already (owner read and write)
};

struct DataFileOpen {
    FileHandle file;       // open on a regular file, or empty
    bool missing = false;  // nothing has this name (Read only)
    std::string problem;   // why it was not opened, as a log line can say it ("is a directory")
};

// Opens a file of the data folder only if it is a regular file. The open never
// waits: it is made with O_NONBLOCK, so a named pipe with nobody at the other end
// cannot hang it, and what was opened is then checked with fstat, so the check and
// the use are the same file even if the name is swapped in between. Directories,
// named pipes, sockets and devices are closed again and reported; the handle
// returned is blocking again.
DataFileOpen openDataFile(const std::filesystem::path& path, DataFileMode mode);

struct DataFileText {
    std::optional<std::string> text;  // the whole file, when it could be read
    bool missing = false;
    std::string problem;
};

// Files of the data folder that are read whole stay below this.
inline constexpr std::size_t kDataFileReadLimit = 1 << 20;

// Reads a regular file of the data folder whole (see openDataFile); a file larger
// than `limit` bytes is not read.
DataFileText readDataFile(const std::filesystem::path& path, std::size_t limit = kDataFileReadLimit);

}  // namespace eng
