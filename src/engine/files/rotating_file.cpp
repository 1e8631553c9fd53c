/*
 * Appends to a file and moves it aside when it would grow too large. size_ follows the length of
 * the open file, so append can decide on rotation without asking the system. rotate closes the
 * file, shifts the numbered names and opens a new one through openCurrent. When a step fails,
 * file_ stays empty and problem_ holds the reason, so later appends return false until open is
 * called again.
 */
#include "engine/files/rotating_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::filesystem::path numbered(const std::filesystem::path& path, int n) {
    return std::filesystem::path(path.string() + "." + std::to_string(n));
}

}  // namespace

bool RotatingFile::open(const std::filesystem::path& path, RotationLimits limits) {
    close();
    path_ = path;
    limits_ = limits;
    problem_.clear();
    if (!openCurrent()) return false;
    if (size_ >= limits_.maxBytes && size_ > 0) return rotate();
    return true;
}

void RotatingFile::close() {
    file_.reset();
    size_ = 0;
}

bool RotatingFile::openCurrent() {
    DataFileOpen opened = openDataFile(path_, DataFileMode::Append);
    if (!opened.file) {
        problem_ = path_.string() + " " + opened.problem;
        return false;
    }
    struct stat st {};
    // Appending continues an existing file, so counting starts at its present length.
    size_ = ::fstat(opened.file.fd(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    file_ = std::move(opened.file);
    return true;
}

bool RotatingFile::rotate() {
    file_.reset();
    // Oldest first, so each name is free before the next one moves onto it.
    for (int n = limits_.keptOld; n >= 1; --n) {
        // With keptOld 3: .2 moves to .3, replacing the oldest, then .1 to .2, then the file
        // itself to .1.
        const std::filesystem::path from = n == 1 ? path_ : numbered(path_, n - 1);
        const std::filesystem::path to = numbered(path_, n);
        // ENOENT is no error: early on, the higher numbers do not exist yet.
        if (std::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
            problem_ = "cannot move " + from.string() + " to " + to.string() + " (" + std::strerror(errno) + ")";
            size_ = 0;
            return false;
        }
    }
    // With no old files kept the loop above does nothing, so the full file is deleted instead.
    if (limits_.keptOld < 1 && ::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        problem_ = "cannot remove " + path_.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    return openCurrent();
}

bool RotatingFile::append(std::string_view bytes) {
    if (!file_) return false;
    // An empty file is never rotated, which lets a write larger than maxBytes through.
    if (size_ > 0 && size_ + bytes.size() > limits_.maxBytes && !rotate()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(file_.fd(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            problem_ = "cannot write " + path_.string() + " (" + std::strerror(errno) + ")";
            close();
            return false;
        }
        size_ += static_cast<std::uint64_t>(n);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace eng
