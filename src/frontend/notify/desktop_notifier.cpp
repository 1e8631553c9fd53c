/*
 * Shows due notifications through libnotify, which is started only when the first one arrives.
 * DesktopNotifications registers its notifier with the engine's service, present() is then called
 * for each notification, and ready() decides once whether the desktop can show any. A failure at
 * the start or at a later show goes through giveUp(), after which present() returns early for
 * good. The mutex guards the two state flags and the libnotify calls.
 */
#include "frontend/notify/desktop_notifier.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <libnotify/notify.h>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace frontend {

namespace {

// Without an address or the usual socket, GLib would try to start a bus of its own.
bool sessionBusKnown() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With the error_code overload a path that cannot be examined counts as absent instead of
    // throwing.
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Relies on the importance values rising in order: Default and above become normal urgency,
// anything below becomes low.
NotifyUrgency urgencyOf(platform::NotificationImportance importance) {
    return static_cast<int>(importance) >= static_cast<int>(platform::NotificationImportance::Default)
               ? NOTIFY_URGENCY_NORMAL
               : NOTIFY_URGENCY_LOW;
}

}  // namespace

DesktopNotifier::~DesktopNotifier() {
    std::lock_guard lock(mutex_);
    // usable_ is true only while libnotify is started, so a notifier that never started or has
    // given up is not shut down here a second time.
    if (usable_) notify_uninit();
}

void DesktopNotifier::giveUp(const std::string& why) {
    usable_ = false;
    log_.info("desktop notifications: " + why + "; notifications are not shown");
}

// Call with mutex_ held. tried_ is set before the checks, so a failed start is not repeated and
// its reason is logged once.
bool DesktopNotifier::ready() {
    if (tried_) return usable_;
    tried_ = true;
    if (!sessionBusKnown()) {
        giveUp("no D-Bus session bus");
        return false;
    }
    if (!notify_init("Mergefront")) {
        giveUp("libnotify cannot start");
        return false;
    }
    usable_ = true;
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        notify_uninit();
        giveUp("no notification daemon answers on the session bus");
        return false;
    }
    // libnotify hands over the server name as an allocated string. The name itself is not used;
    // asking for it only proves that a daemon answers.
    g_free(name);
    return true;
}

void DesktopNotifier::present(const platform::ScheduledNotification& notification,
                              const platform::NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    if (!ready()) return;
    const platform::Notification& n = notification.notification;
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    if (shown == nullptr) return;
    notify_notification_set_urgency(shown, urgencyOf(channel.importance));
    notify_notification_set_timeout(shown, NOTIFY_EXPIRES_DEFAULT);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        // The message is copied into why before the GError that owns it is freed.
        const std::string why = error != nullptr ? eng::shownText(error->message) : std::string("no answer");
        if (error != nullptr) g_error_free(error);
        notify_uninit();
        giveUp("the notification daemon did not take one (" + why + ")");
    }
    // Releases the reference from notify_notification_new, whether or not the show succeeded.
    g_object_unref(G_OBJECT(shown));
}

DesktopNotifications::DesktopNotifications(eng::Engine& engine)
    : service_(engine.service<platform::LocalNotificationService>()), notifier_(engine.log()) {
    if (service_ != nullptr) service_->setPresenter(&notifier_);
}

// The body runs before members are destroyed, so the service drops its pointer while notifier_
// still exists.
DesktopNotifications::~DesktopNotifications() {
    if (service_ != nullptr) service_->setPresenter(nullptr);
}

}  // namespace frontend
