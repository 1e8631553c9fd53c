#pragma once

#include <filesystem>
#include <mutex>

#include "platform/common/paced_callbacks.h"
#include "platform/notifications/notification_service.h"
#include "platform/notifications/notification_state.h"

namespace eng {
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// Shows a notification that fell due; a window front end supplies one. Called on
// the notification service's worker thread, one notification at a time.
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    // `channel` is the notification's channel as registered.
    virtual void present(const ScheduledNotification& notification, const NotificationChannel& channel) = 0;
};

// The local-notification service of this machine. Channels and scheduled
// notifications live in <data folder>/notifications.json, written whole on every
// change (a fresh file renamed over the old one, so a reader never sees half of it),
// and read back when the service is made: a damaged file is ignored with one log
// line (and replaced at the next change). Once a second of tick() time it reads the
// wall clock: each notification whose fire time has come is taken off the list (a
// repeating one moves on by its interval) and handed to the presenter, if one is
// set, on a worker thread during that tick. Notifications that fell due before the
// service was made (while the game was not running) are dropped with one log line,
// as the desktop has nothing that would have shown them.
class LocalNotificationService : public NotificationService {
public:
    // `clock` and `log` must outlive the service. An empty `dataDir` keeps nothing on disk.
    LocalNotificationService(const std::filesystem::path& dataDir, const eng::WallClock& clock, eng::Log& log);

    void tick(double now) override;
    void registerChannel(const NotificationChannel& channel) override;
    uint64_t schedule(const Notification& notification) override;
    void cancel(uint64_t id) override;
    void cancelAll() override;
    std::vector<NotificationChannel> channels() const override;
    std::vector<ScheduledNotification> scheduled() const override;

    // The presenter must outlive the service, or be replaced (nullptr) first.
    void setPresenter(NotificationPresenter* presenter);
    // Looks at the wall clock now, at the next tick, instead of up to a second later.
    void checkSoon();

private:
    void load();
    void saveLocked();
    void dropMissedLocked(int64_t now);
    void fireDue(int64_t now);

    const eng::WallClock& clock_;
    eng::Log& log_;
    const std::filesystem::path file_;

    mutable std::mutex mutex_;
    NotificationState state_;
    NotificationPresenter* presenter_ = nullptr;
    bool saveFailed_ = false;
    double nextCheck_ = 0.0;  // tick time of the next look at the clock

    PacedCallbacks calls_;  // last: its worker stops first
};

}  // namespace platform
