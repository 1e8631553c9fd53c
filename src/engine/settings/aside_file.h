#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

struct AsideResult {
    bool ok = false;
    std::filesystem::path movedTo;  // the new name of the main file when ok
    std::string error;              // why it failed otherwise
};

// Renames a damaged database file to "<name>.corrupt-YYYYMMDD-HHMMSS" (local time; another
// word than "corrupt" says why else it was moved), with "-2", "-3"...
// added when that name is taken, so nothing is ever overwritten or deleted. Its SQLite side files
// (-wal, -shm, -journal) follow with the same new name plus their own ending, so the moved copy
// still opens together with its log.
AsideResult moveAside(const std::filesystem::path& file, std::string_view why = "corrupt");

}  // namespace eng
