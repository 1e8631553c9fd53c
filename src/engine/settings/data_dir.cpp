/*
 * Works out the folder from the environment on each call and only builds a path; it neither
 * creates the folder nor checks that it exists.
 */
#include "engine/settings/data_dir.h"

#include <cstdlib>

namespace eng {

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "mergefront";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "mergefront";
    return std::filesystem::path("mergefront-data");
}

}  // namespace eng
