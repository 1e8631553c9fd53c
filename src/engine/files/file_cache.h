#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/cache_entry.h"

namespace eng {

class Log;

// The user's cache folder for `app`: $XDG_CACHE_HOME/app, else ~/.cache/app; empty
// when neither variable gives an absolute path.
std::filesystem::path userCacheFolder(std::string_view app);

// An entry read from the cache: the file's bytes and the planes inside them.
struct CachedEntry {
    std::vector<uint8_t> bytes;
    std::vector<CachePlane> planes;  // point into `bytes`
};

// Generated content kept between runs as files `<folder>/<group>/<name>.bin`, each
// holding the key of what it was made from. A file that is missing, damaged, not a
// regular file or made for another key reads as nothing, and the next store
// replaces it. Writes go to a fresh file renamed over the old one, so a reader never
// sees half an entry. A folder that cannot be written only costs the time of
// making things again (said once in the log); an empty folder turns the cache off.
class FileCache {
public:
    FileCache(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    std::optional<CachedEntry> load(std::string_view group, std::string_view name, uint64_t key) const;
    // False when the entry could not be written (nothing is left behind).
    bool store(std::string_view group, std::string_view name, uint64_t key, std::span<const CachePlane> planes);

    // Where an entry lives; names are cut to letters, digits, '-', '_' and '.' (others
    // become '_'), so a name can never leave its group's folder.
    std::filesystem::path pathOf(std::string_view group, std::string_view name) const;

private:
    std::filesystem::path folder_;
    Log& log_;
    bool reported_ = false;
};

}  // namespace eng
