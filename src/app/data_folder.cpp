/*
 * Settles where the data lives, creates that folder and holds it for one process. ensureDataDir
 * has to come before DataFolderLock::take, which creates its lock file inside the folder. A taken
 * lock with descriptor -1 lets the run go on unlocked, while an empty optional tells the caller to
 * stop.
 */
#include "app/data_folder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/settings/data_dir.h"

namespace app {

std::filesystem::path chooseDataDir(const std::filesystem::path& requested) {
    return requested.empty() ? eng::defaultDataDir() : requested;
}

bool ensureDataDir(const std::filesystem::path& dir, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        // For a/b/c this makes a, then a/b, then a/b/c; EEXIST passes, so a parent that appears
        // meanwhile does no harm.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + partial.string() + " (" + std::strerror(errno) + ")";
            return false;
        }
    }
    // mkdir also reports EEXIST for a plain file, so the result is checked to be a folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

std::optional<DataFolderLock> DataFolderLock::take(const std::filesystem::path& dir, std::string& error) {
    const std::filesystem::path file = dir / "mergefront.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // flock needs no write access, so a lock file open only for reading still serves.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return DataFolderLock(-1);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Kept before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why != EWOULDBLOCK) return DataFolderLock(-1);  // a file system without locks
        error = "the data folder " + dir.string() + " is in use by another mergefront";
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
