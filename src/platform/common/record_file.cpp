/*
 * Dumps each JSON object to a single line of text and appends it under a lock, doing nothing when
 * the file is not open.
 */
#include "platform/common/record_file.h"

#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "engine/time/wall_clock.h"

namespace platform {

RecordFile::RecordFile(const std::filesystem::path& path, std::string what, eng::Log& log, eng::RotationLimits limits)
    : what_(std::move(what)), log_(log) {
    if (path.empty()) return;
    if (!file_.open(path, limits)) {
        log_.info("no " + what_ + " record: " + eng::shownText(file_.problem(), eng::kShownPathLimit));
    }
}

void RecordFile::append(const nlohmann::ordered_json& line) {
    // Text from outside may hold invalid UTF-8: it is written replaced, never thrown on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    // Taken after the text is built, so threads wait for each other only over the file itself.
    std::lock_guard lock(mutex_);
    if (!file_.isOpen()) return;
    if (!file_.append(text)) {
        log_.info("the " + what_ + " record stops: " + eng::shownText(file_.problem(), eng::kShownPathLimit));
    }
}

bool RecordFile::isOpen() const {
    std::lock_guard lock(mutex_);
    return file_.isOpen();
}

// An ordered object, so fields a caller adds afterwards follow the time in the dumped line.
nlohmann::ordered_json wallStamp(const eng::WallTime& t) {
    return {{"time", eng::formatCivilTime(t.local)}, {"epochSeconds", t.epochSeconds}};
}

}  // namespace platform
