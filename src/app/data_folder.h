#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace app {

// --data-dir when given, else the platform default (eng::defaultDataDir()).
std::filesystem::path chooseDataDir(const std::filesystem::path& requested);

// Makes sure the folder exists, creating it and any missing parents private to the
// user (0700); folders that already exist keep their mode. On failure returns false
// and says why in `error`.
bool ensureDataDir(const std::filesystem::path& dir, std::string& error);

// The data folder held by this process alone: an exclusive flock on <dir>/mergefront.lock
// while this lives. The kernel drops the lock when the process ends however it ends (kill -9
// too), so no stale lock is ever left. A folder where the lock file can neither be made nor
// opened (read-only) is used unlocked: nothing can be written there anyway.
class DataFolderLock {
public:
    // The lock, or nothing with the reason in `error` when another process holds it.
    static std::optional<DataFolderLock> take(const std::filesystem::path& dir, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool held() const { return fd_ >= 0; }

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
