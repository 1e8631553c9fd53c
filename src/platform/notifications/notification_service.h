#pragma once

#include <cstdint>
#include <vector>

#include "platform/notifications/notification_types.h"

namespace platform {

// The platform's local-notification service as the game sees it: channels, and
// notifications scheduled to fire at a moment of the wall clock, kept by the service
// across runs of the game. Every call is safe from any thread. The app registers its
// implementation with the engine (engine.setService<platform::NotificationService>(...))
// and keeps it alive for longer than the engine.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // The frame loop's real time (seconds) once a frame.
    virtual void tick(double /*now*/) {}

    // Adds the channel, or replaces the one with its id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on a registered channel and returns its id (above 0);
    // 0 when it is refused (no such channel).
    virtual uint64_t schedule(const Notification& notification) = 0;
    virtual void cancel(uint64_t id) = 0;
    // Cancels every scheduled notification.
    virtual void cancelAll() = 0;

    virtual std::vector<NotificationChannel> channels() const = 0;
    // What waits to fire, soonest first.
    virtual std::vector<ScheduledNotification> scheduled() const = 0;
};

}  // namespace platform
