#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/rotating_file.h"

namespace eng {
class Log;
struct WallTime;
}  // namespace eng

namespace platform {

// A record of what a local service was told, one JSON object a line, appended to a
// file of the data folder through eng::RotatingFile (kRecordFileLimits unless told),
// so a developer can read what the game reported. Safe from any thread. A file that
// cannot be opened or written logs one line naming the record (`what`) and the
// problem, never the line, and the record stops.
class RecordFile {
public:
    // An empty path keeps no record.
    RecordFile(const std::filesystem::path& path, std::string what, eng::Log& log,
               eng::RotationLimits limits = eng::kRecordFileLimits);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Keys keep the order they were written in.
    void append(const nlohmann::ordered_json& line);
    bool isOpen() const;

private:
    const std::string what_;
    eng::Log& log_;
    mutable std::mutex mutex_;
    eng::RotatingFile file_;
};

// The moment as records show it: {"time": "YYYY-MM-DD HH:MM:SS" (local), "epochSeconds": N}.
nlohmann::ordered_json wallStamp(const eng::WallTime& t);

}  // namespace platform
