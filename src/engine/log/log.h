#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/rotating_file.h"

namespace eng {

enum class LogLevel { Info, Error };

// The debug log: information and error lines, to stderr and to a log file, and
// to any capture a test installs. Safe to call from any thread.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    void setEchoToStderr(bool echo);
    // Appends to this file from now on, kept within `limits` (see RotatingFile);
    // returns false when it cannot be used, and `fileProblem()` says why.
    bool openFile(const std::string& path, RotationLimits limits = kLogFileLimits);
    std::string fileProblem() const;
    void closeFile();

    // Keeps every later line in memory, for tests.
    void startCapture();
    std::vector<Line> captured() const;
    bool capturedContains(std::string_view fragment, LogLevel level) const;
    size_t errorCount() const;

private:
    mutable std::mutex mutex_;
    bool echo_ = true;
    RotatingFile file_;
    bool capturing_ = false;
    std::vector<Line> lines_;
    size_t errors_ = 0;
};

}  // namespace eng
