#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/wall_clock.h"

namespace platform {

// A channel's importance on the platform's scale.
enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

enum class LockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };

// A notification channel the game registers; every option not named stays off.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// What the game asks to show later.
struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;  // names of image resources of the application
    std::string largeIcon;
    eng::WallTime fireTime;     // the instant, with the local offset it was asked in
    int64_t repeatSeconds = 0;  // 0: once

    friend bool operator==(const Notification& a, const Notification& b) {
        return a.channelId == b.channelId && a.title == b.title && a.text == b.text && a.smallIcon == b.smallIcon &&
               a.largeIcon == b.largeIcon && a.fireTime.epochSeconds == b.fireTime.epochSeconds &&
               a.fireTime.utcOffsetSeconds == b.fireTime.utcOffsetSeconds && a.repeatSeconds == b.repeatSeconds;
    }
};

// A notification waiting to fire, under the id the service gave it.
struct ScheduledNotification {
    uint64_t id = 0;
    Notification notification;

    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

// `t` moved by `seconds`, keeping its UTC offset: the local time reads that much
// later too (a daylight-saving change in between is not followed).
eng::WallTime wallTimeAfter(const eng::WallTime& t, int64_t seconds);

}  // namespace platform
