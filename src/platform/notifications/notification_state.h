#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifications/notification_types.h"

namespace platform {

// What the local notification service keeps in the data folder (notifications.json):
//   {"version": 1, "nextId": N,
//    "channels": [{"id", "name", "description", "importance": 0-4, "canBypassDoNotDisturb",
//                  "canShowBadge", "enableLights", "enableVibration",
//                  "lockScreenVisibility": -1|0|1}, ...],
//    "scheduled": [{"id", "channel", "title", "text", "smallIcon", "largeIcon",
//                   "fireTime": "YYYY-MM-DD HH:MM:SS" (local, for reading),
//                   "fireEpochSeconds", "utcOffsetSeconds", "repeatSeconds"}, ...]}
struct NotificationState {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    uint64_t nextId = 1;  // above every scheduled id

    friend bool operator==(const NotificationState&, const NotificationState&) = default;
};

inline constexpr const char* kNotificationsFile = "notifications.json";

// Bounds of what is kept and read back.
inline constexpr size_t kMaxChannels = 32;
inline constexpr size_t kMaxScheduled = 64;
inline constexpr size_t kMaxNotificationText = 1024;  // bytes of any one text field
inline constexpr int32_t kMaxUtcOffsetSeconds = 18 * 3600;
inline constexpr int64_t kMaxRepeatSeconds = 366LL * 24 * 3600;

struct ParsedNotificationState {
    NotificationState state;
    bool damaged = false;  // not a notifications file at all: `state` is empty
    size_t skipped = 0;    // entries left out for a missing or out-of-range field
    std::string problem;   // what was wrong, for one log line (names no value)
};

// Reads the file's text. Whatever it holds, the state that comes back keeps every
// bound above: ids above 0 and unique, below nextId; importance, visibility, offset,
// repeat and fire time in range (fire times within the years eng::kFirstYear-
// eng::kLastYear); texts within kMaxNotificationText; channel ids unique and
// non-empty; at most kMaxChannels channels and kMaxScheduled notifications.
ParsedNotificationState parseNotificationState(std::string_view text);
// The file's text for a state; parseNotificationState reads it back equal, for any
// state within the bounds.
std::string composeNotificationState(const NotificationState& state);

}  // namespace platform
