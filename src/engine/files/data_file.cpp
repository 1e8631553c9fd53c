/*
 * Opens data files so that only regular ones reach the caller, and reads small ones whole.
 * openDataFile opens first and then checks the descriptor it got, turning a failure into a phrase
 * that can follow the path in a message. readDataFile builds on it and adds a size limit. A
 * FileHandle owns the descriptor throughout, so an early return closes it.
 */
#include "engine/files/data_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
constexpr mode_t kAnyReadWrite = kOwnerReadWrite | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;  // less the umask

const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a regular file";
}

// Why an open failed: the kind of thing at the name when that is the reason (a
// directory opened for writing, a pipe with no reader), else the system's words.
std::string openProblem(const std::filesystem::path& path, int error) {
    struct stat st {};
    // ENXIO is what a non-blocking, write-only open of a pipe without a reader gives. The stat
    // only picks the wording; if the name now leads to a regular file or to nothing, the system's
    // message is used.
    if ((error == EISDIR || error == ENXIO) && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return kindName(st.st_mode);
    }
    return std::string("cannot be opened (") + std::strerror(error) + ")";
}

int flagsFor(DataFileMode mode) {
    switch (mode) {
        case DataFileMode::Read:
            return O_RDONLY;
        case DataFileMode::Append:
            return O_WRONLY | O_APPEND | O_CREAT;
        // With O_EXCL an existing name fails the open, even when it is a symbolic link.
        case DataFileMode::CreateFresh:
            return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed before the other is taken over, and the source is
        // emptied so that it is not closed twice.
        reset();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileHandle::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

DataFileOpen openDataFile(const std::filesystem::path& path, DataFileMode mode) {
    DataFileOpen result;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flagsFor(mode) | O_NONBLOCK | O_CLOEXEC,
                    mode == DataFileMode::CreateFresh ? kOwnerReadWrite : kAnyReadWrite);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // When appending, ENOENT means something else, such as a missing parent folder, so it is
        // reported as a problem.
        result.missing = mode == DataFileMode::Read && error == ENOENT;
        result.problem = result.missing ? "does not exist" : openProblem(path, error);
        return result;
    }
    // Owned from here on, so the returns below close it.
    FileHandle file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.problem = std::string("cannot be checked (") + std::strerror(errno) + ")";
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.problem = kindName(st.st_mode);
        return result;
    }
    // Regular files never wait anyway; clearing the flag keeps later writes plain.
    const int flags = ::fcntl(fd, F_GETFL);
    // Only O_NONBLOCK is cleared; the other status flags, O_APPEND among them, are written back as
    // they were.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (mode == DataFileMode::CreateFresh) ::fchmod(fd, kOwnerReadWrite);  // whatever the umask
    result.file = std::move(file);
    return result;
}

DataFileText readDataFile(const std::filesystem::path& path, std::size_t limit) {
    DataFileText result;
    DataFileOpen opened = openDataFile(path, DataFileMode::Read);
    result.missing = opened.missing;
    if (!opened.file) {
        result.problem = std::move(opened.problem);
        return result;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(opened.file.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
            return result;
        }
        if (n == 0) break;
        // Tested before appending, so a file of exactly `limit` bytes passes and the text never
        // grows beyond it.
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            result.problem = "is larger than " + std::to_string(limit) + " bytes";
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // Set only after the end of the file was reached; an empty file gives an empty string, not an
    // empty optional.
    result.text = std::move(text);
    return result;
}

}  // namespace eng
