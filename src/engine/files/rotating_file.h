#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/data_file.h"

namespace eng {

// How large an appended file may grow and how many old ones are kept beside it
// (<name>.1 is the newest old one, <name>.<kept> the oldest).
struct RotationLimits {
    std::uint64_t maxBytes = 0;
    int keptOld = 0;
};

// The debug log.
inline constexpr RotationLimits kLogFileLimits{4u << 20, 3};
// Files of event records, one line per event (ad events and the like).
inline constexpr RotationLimits kRecordFileLimits{2u << 20, 3};

// A file of the data folder that lines are appended to, kept within a size: a
// write that would take it past `maxBytes` first moves it to <name>.1 (the older
// ones one number up, the oldest dropped) and starts a fresh file. A file already
// at the limit when opened is moved aside the same way. A single write larger
// than the limit still goes whole into a fresh file. Not safe to share between
// threads without the caller's lock.
class RotatingFile {
public:
    RotatingFile() = default;

    // Opens `path` (only a regular file, see openDataFile); false with `problem()`
    // set when it cannot be used.
    bool open(const std::filesystem::path& path, RotationLimits limits);
    void close();
    bool isOpen() const { return static_cast<bool>(file_); }

    // Appends the bytes whole; false when the file cannot be written or rotated,
    // after which it is closed and `problem()` says why.
    bool append(std::string_view bytes);

    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }

private:
    bool rotate();
    bool openCurrent();

    std::filesystem::path path_;
    RotationLimits limits_;
    FileHandle file_;
    std::uint64_t size_ = 0;
    std::string problem_;
};

}  // namespace eng
