#pragma once

#include <filesystem>
#include <string>

namespace app {

// --data-dir when given, else the platform default (eng::defaultDataDir()).
std::filesystem::path chooseDataDir(const std::filesystem::path& requested);

// Makes sure the folder exists, creating it and any missing parents private to the
// user (0700); folders that already exist keep their mode. On failure returns false
// and says why in `error`.
bool ensureDataDir(const std::filesystem::path& dir, std::string& error);

}  // namespace app
