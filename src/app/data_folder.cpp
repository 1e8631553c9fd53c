#include "app/data_folder.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "engine/settings/data_dir.h"

namespace app {

std::filesystem::path chooseDataDir(const std::filesystem::path& requested) {
    return requested.empty() ? eng::defaultDataDir() : requested;
}

bool ensureDataDir(const std::filesystem::path& dir, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + partial.string() + " (" + std::strerror(errno) + ")";
            return false;
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace app
