#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "platform/notifications/notification_types.h"

namespace game {

// Brings the player back: each time it starts it registers the game's notification
// channel and schedules one local notification four hours ahead (on the wall
// clock's local time). Earlier notifications stay as they are, so every load of
// the scene holding it schedules one more.
class NotificationManager : public eng::Cloneable<NotificationManager> {
public:
    static constexpr int64_t kDelaySeconds = 4 * 3600;

    // The channel and the notification the game uses.
    static platform::NotificationChannel channel();
    static platform::Notification notificationAt(const eng::WallTime& now);

    bool _checknotification = false;  // true once this one has scheduled its notification

    void start() override;

    // Registers channel() with the local-notification service.
    void CreateNotifiChannel();
    // Schedules notificationAt(now), then sets _checknotification.
    void SendNotification();
};

}  // namespace game
