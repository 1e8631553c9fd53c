/*
 * Reads the saved notification state, sorts it by fire time and prints it, keeping problems on the
 * error stream so that piped output holds notification lines alone.
 */
#include "app/notifications_command.h"

#include <algorithm>

#include "engine/files/data_file.h"
#include "engine/log/log_text.h"
#include "platform/notifications/notification_state.h"

namespace app {

int runNotificationsList(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = dataDir / platform::kNotificationsFile;
    const eng::DataFileText read = eng::readDataFile(file);
    // Tested before the text, because a missing file means nothing is scheduled and is not a read
    // failure.
    if (read.missing) return 0;
    const std::string shown = eng::shownText(file.string(), eng::kShownPathLimit);
    if (!read.text) {
        err << "notifications: " << shown << " " << read.problem << '\n';
        return 1;
    }
    platform::ParsedNotificationState parsed = platform::parseNotificationState(*read.text);
    if (parsed.damaged) {
        err << "notifications: " << shown << " " << parsed.problem << '\n';
        return 1;
    }
    std::vector<platform::ScheduledNotification>& list = parsed.state.scheduled;
    // Sorts by epoch seconds although local time is printed: when clocks go back, 01:50 before the
    // change rightly precedes 01:10 after it. Equal times keep their file order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime.epochSeconds < b.notification.fireTime.epochSeconds;
    });
    for (const platform::ScheduledNotification& s : list) {
        const platform::Notification& n = s.notification;
        out << eng::formatCivilTime(n.fireTime.local) << ' ' << eng::shownText(n.channelId) << ' '
            << eng::shownText(n.title) << '\n';
    }
    // Skipped entries cost one error line; the rest are already listed and the exit code stays 0.
    if (parsed.skipped > 0) err << "notifications: " << shown << " " << parsed.problem << '\n';
    return 0;
}

}  // namespace app
