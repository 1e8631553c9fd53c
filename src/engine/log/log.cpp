/*
 * Sends each line to stderr, the log file and the in-memory capture, each of which can be on or
 * off. One mutex guards all the state, and every method that touches it takes the lock itself, so
 * none may call another while holding it.
 */
#include "engine/log/log.h"

#include <cstdio>

#include "engine/log/log_text.h"

namespace eng {

Log::Log() = default;

Log::~Log() { closeFile(); }

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
    // Counted even when echo, file and capture are all off.
    if (level == LogLevel::Error) ++errors_;
    // The length is passed along because a string_view need not end in a null byte.
    if (echo_) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (file_.isOpen()) {
        // Built whole and appended in one call, so a rotation falls between lines, never inside
        // one.
        std::string line = prefix;
        line.append(text);
        line += '\n';
        // A file that stops taking lines is closed; stderr hears why, once.
        if (!file_.append(line)) {
            // Written directly, since error() would lock mutex_ a second time.
            std::fprintf(stderr, "[error] log file: %s\n", shownText(file_.problem(), kShownPathLimit).c_str());
        }
    }
    if (capturing_) lines_.push_back(Line{level, std::string(text)});
}

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

bool Log::openFile(const std::string& path, RotationLimits limits) {
    std::lock_guard lock(mutex_);
    return file_.open(path, limits);
}

std::string Log::fileProblem() const {
    std::lock_guard lock(mutex_);
    return file_.problem();
}

void Log::closeFile() {
    std::lock_guard lock(mutex_);
    file_.close();
}

void Log::startCapture() {
    std::lock_guard lock(mutex_);
    capturing_ = true;
    lines_.clear();
}

std::vector<Log::Line> Log::captured() const {
    std::lock_guard lock(mutex_);
    // A copy made under the lock, so later writes do not disturb the caller.
    return lines_;
}

bool Log::capturedContains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

size_t Log::errorCount() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

}  // namespace eng
