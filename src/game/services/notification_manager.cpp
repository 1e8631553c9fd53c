/*
 * Builds one channel and one notification and hands both to the engine's notification service when
 * the component starts. The channel is registered before scheduling, because the notification
 * refers to it by id. The outcome only reaches the log, and a repeated start on the same component
 * does nothing.
 */
#include "game/services/notification_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "platform/notifications/notification_service.h"

namespace game {

platform::NotificationChannel NotificationManager::channel() {
    platform::NotificationChannel c;
    c.id = "channel_id";
    c.name = "Default Channel";
    c.description = "Generic notifications";
    c.importance = platform::NotificationImportance::High;
    return c;
}

platform::Notification NotificationManager::notificationAt(const eng::WallTime& now) {
    platform::Notification n;
    // Must match the id set in channel(); changing one alone leaves the notification naming a
    // channel this class does not register.
    n.channelId = "channel_id";
    n.title = "Quellan!";
    n.text = "New York in under threat from city-wide and Super Heroes can stop it!";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.fireTime = platform::wallTimeAfter(now, kDelaySeconds);
    return n;
}

void NotificationManager::start() {
    if (_checknotification) return;
    CreateNotifiChannel();
    SendNotification();
}

void NotificationManager::CreateNotifiChannel() {
    if (auto* service = engine().service<platform::NotificationService>()) service->registerChannel(channel());
}

void NotificationManager::SendNotification() {
    auto* service = engine().service<platform::NotificationService>();
    const auto* clock = engine().service<eng::WallClock>();
    if (service == nullptr || clock == nullptr) {
        engine().log().info("NotificationManager: no notification service or wall clock; nothing scheduled");
    } else {
        const platform::Notification n = notificationAt(clock->now());
        // A return of 0 is read as a refusal; other values count as scheduled.
        if (service->schedule(n) != 0) {
            engine().log().info("NotificationManager: a notification is scheduled for " +
                                eng::formatCivilTime(n.fireTime.local));
        } else {
            engine().log().info("NotificationManager: the notification service refused the notification");
        }
    }
    // Set even after a refusal or with a service missing, so start() does not retry on this
    // component.
    _checknotification = true;
}

}  // namespace game
