#pragma once

#include <mutex>

#include "platform/notifications/local_notification_service.h"

namespace eng {
class Engine;
class Log;
}  // namespace eng

namespace frontend {

// Shows a notification that falls due while the window runs as a desktop
// notification, through libnotify on the D-Bus session bus. With no session bus,
// or no notification daemon answering on it, it logs one line the first time and
// shows nothing from then on; the game goes on either way. The icon names of a
// notification are the phone package's image resources, which the desktop does not
// have, so no icon is passed.
class DesktopNotifier : public platform::NotificationPresenter {
public:
    explicit DesktopNotifier(eng::Log& log) : log_(log) {}
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void present(const platform::ScheduledNotification& notification,
                 const platform::NotificationChannel& channel) override;

private:
    bool ready();  // starts libnotify on first use; false once it failed
    void giveUp(const std::string& why);

    eng::Log& log_;
    std::mutex mutex_;
    bool tried_ = false;
    bool usable_ = false;
};

// Hands a DesktopNotifier to the engine's local notification service (if there is
// one) for as long as this lives: the window loop keeps one for its run.
class DesktopNotifications {
public:
    explicit DesktopNotifications(eng::Engine& engine);
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

private:
    platform::LocalNotificationService* service_;
    DesktopNotifier notifier_;
};

}  // namespace frontend
