/*
 * Keeps channels and scheduled notifications in state_, writes them to disk and fires them by the
 * wall clock. The constructor loads the saved state and drops what is overdue; later changes are
 * made under mutex_ and saved before it is released. About once a second tick calls fireDue, which
 * takes due entries off the list, saves, and queues one callback for each in calls_. Those
 * callbacks lock mutex_ themselves, so tick runs calls_ with the lock released. Methods whose
 * names end in Locked need the caller to hold mutex_.
 */
#include "platform/notifications/local_notification_service.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "engine/files/data_file.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "engine/time/wall_clock.h"

namespace platform {

namespace {

constexpr double kCheckEverySeconds = 1.0;

std::string shownPath(const std::filesystem::path& p) { return eng::shownText(p.string(), eng::kShownPathLimit); }

// One write call may take only part of the text, so the loop continues from `done`: if 60 of 100
// bytes are taken, the next call offers the other 40. A call interrupted by a signal is repeated.
bool writeWhole(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The sort is stable, so notifications due in the same second keep the order they had in the list.
void sortByFireTime(std::vector<ScheduledNotification>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ScheduledNotification& a, const ScheduledNotification& b) {
        return a.notification.fireTime.epochSeconds < b.notification.fireTime.epochSeconds;
    });
}

}  // namespace

LocalNotificationService::LocalNotificationService(const std::filesystem::path& dataDir, const eng::WallClock& clock,
                                                   eng::Log& log)
    : clock_(clock), log_(log), file_(dataDir.empty() ? std::filesystem::path() : dataDir / kNotificationsFile) {
    // load() changes state_ without the lock, which works because no other thread knows this
    // object yet.
    load();
    std::lock_guard lock(mutex_);
    dropMissedLocked(clock_.now().epochSeconds);
}

void LocalNotificationService::load() {
    if (file_.empty()) return;
    const eng::DataFileText read = eng::readDataFile(file_);
    if (read.missing) return;
    if (!read.text) {
        log_.info("notifications: " + shownPath(file_) + " " + read.problem + "; starting with none");
        return;
    }
    ParsedNotificationState parsed = parseNotificationState(*read.text);
    if (!parsed.problem.empty()) {
        log_.info("notifications: " + shownPath(file_) + " " + parsed.problem +
                  (parsed.damaged ? "; ignored, starting with none" : ""));
    }
    // Assigned in either case: a damaged file parses to an empty state, a partly readable one to
    // its good entries. The file's own order is not relied on, hence the sort.
    state_ = std::move(parsed.state);
    sortByFireTime(state_.scheduled);
}

void LocalNotificationService::saveLocked() {
    if (file_.empty()) return;
    const std::string text = composeNotificationState(state_);
    std::filesystem::path fresh = file_;
    fresh += ".new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);  // a leftover of a run that died mid-write
    std::string problem;
    eng::DataFileOpen out = eng::openDataFile(fresh, eng::DataFileMode::CreateFresh);
    if (!out.file) {
        problem = out.problem;
    } else if (!writeWhole(out.file.fd(), text) || ::fsync(out.file.fd()) != 0) {
        problem = std::strerror(errno);
    } else if (std::rename(fresh.c_str(), file_.c_str()) != 0) {
        problem = std::strerror(errno);
    }
    if (problem.empty()) {
        saveFailed_ = false;
        return;
    }
    std::filesystem::remove(fresh, ignored);
    // Only the first of several failures in a row is logged. state_ keeps the change that was not
    // saved, so the next successful save includes it.
    if (!saveFailed_) log_.info("notifications: cannot save " + shownPath(file_) + " (" + problem + ")");
    saveFailed_ = true;
}

void LocalNotificationService::registerChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(state_.channels.begin(), state_.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != state_.channels.end()) {
        // Registering an identical channel again ends here and costs no disk write. The limit
        // below applies to new ids only; a known one can be replaced even when the list is full.
        if (*it == channel) return;
        *it = channel;
    } else {
        if (channel.id.empty() || state_.channels.size() >= kMaxChannels) {
            log_.info("notifications: channel refused (no id, or " + std::to_string(kMaxChannels) +
                      " channels already)");
            return;
        }
        state_.channels.push_back(channel);
    }
    saveLocked();
}

uint64_t LocalNotificationService::schedule(const Notification& notification) {
    std::lock_guard lock(mutex_);
    const bool known = std::any_of(state_.channels.begin(), state_.channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        log_.info("notifications: not scheduled: channel " + eng::shownText(notification.channelId) +
                  " is not registered");
        return 0;
    }
    if (state_.scheduled.size() >= kMaxScheduled) {
        // The one asked for earliest goes, as a full alarm list would drop it.
        auto oldest = std::min_element(
            state_.scheduled.begin(), state_.scheduled.end(),
            [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.id < b.id; });
        // Ids come from the growing nextId, so the smallest id marks the entry scheduled first,
        // whatever its fire time.
        state_.scheduled.erase(oldest);
        log_.info("notifications: " + std::to_string(kMaxScheduled) + " waiting; the oldest one is dropped");
    }
    ScheduledNotification s{state_.nextId++, notification};
    // Texts are kept within what the file reads back.
    for (std::string* t : {&s.notification.channelId, &s.notification.title, &s.notification.text,
                           &s.notification.smallIcon, &s.notification.largeIcon}) {
        if (t->size() > kMaxNotificationText) t->resize(kMaxNotificationText);
    }
    // Adding 0 seconds recomputes the local time and weekday from the epoch and offset, so they
    // agree even if the caller's did not.
    s.notification.fireTime = wallTimeAfter(notification.fireTime, 0);
    // A negative interval becomes 0, which means the notification fires once.
    s.notification.repeatSeconds = std::clamp<int64_t>(notification.repeatSeconds, 0, kMaxRepeatSeconds);
    state_.scheduled.push_back(s);
    sortByFireTime(state_.scheduled);
    saveLocked();
    return s.id;
}

void LocalNotificationService::cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    // An unknown id causes no write. A notification already queued by fireDue is still presented,
    // because its callback holds a copy.
    if (std::erase_if(state_.scheduled, [id](const ScheduledNotification& s) { return s.id == id; }) > 0) saveLocked();
}

void LocalNotificationService::cancelAll() {
    std::lock_guard lock(mutex_);
    if (state_.scheduled.empty()) return;
    state_.scheduled.clear();
    saveLocked();
}

std::vector<NotificationChannel> LocalNotificationService::channels() const {
    std::lock_guard lock(mutex_);
    return state_.channels;
}

std::vector<ScheduledNotification> LocalNotificationService::scheduled() const {
    std::lock_guard lock(mutex_);
    return state_.scheduled;
}

void LocalNotificationService::setPresenter(NotificationPresenter* presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = presenter;
}

void LocalNotificationService::checkSoon() {
    std::lock_guard lock(mutex_);
    nextCheck_ = 0.0;
}

void LocalNotificationService::dropMissedLocked(int64_t now) {
    // Repeating notifications are dropped here too; they are not moved on to their next time.
    const size_t missed = std::erase_if(state_.scheduled, [now](const ScheduledNotification& s) {
        return s.notification.fireTime.epochSeconds <= now;
    });
    if (missed == 0) return;
    log_.info("notifications: " + std::to_string(missed) + " fell due while the game was not running; dropped");
    saveLocked();
}

void LocalNotificationService::fireDue(int64_t now) {
    std::lock_guard lock(mutex_);
    std::vector<ScheduledNotification> due;
    for (ScheduledNotification& s : state_.scheduled) {
        if (s.notification.fireTime.epochSeconds > now) continue;
        // Copied before the fire time moves, so the presenter receives the time that fell due.
        due.push_back(s);
        if (s.notification.repeatSeconds > 0) {
            // The next time after now, so a long pause does not fire a burst.
            const int64_t step = s.notification.repeatSeconds;
            // For example, with a fire time of 1000, an interval of 60 and now at 1150, behind is
            // 150, 150 / 60 + 1 gives 3 steps, and the next time is 1180. Exactly on time, behind
            // is 0 and one step is added.
            const int64_t behind = now - s.notification.fireTime.epochSeconds;
            s.notification.fireTime = wallTimeAfter(s.notification.fireTime, (behind / step + 1) * step);
        }
    }
    if (due.empty()) return;
    // Repeating entries already lie past now, so this removes just the ones that fire once.
    std::erase_if(state_.scheduled, [now](const ScheduledNotification& s) {
        return s.notification.fireTime.epochSeconds <= now && s.notification.repeatSeconds == 0;
    });
    sortByFireTime(state_.scheduled);
    saveLocked();
    for (const ScheduledNotification& s : due) {
        auto channel = std::find_if(state_.channels.begin(), state_.channels.end(),
                                    [&](const NotificationChannel& c) { return c.id == s.notification.channelId; });
        // The channel is copied under the lock, so the callback need not read state_. A
        // notification loaded from the file may name a channel that is not in the list; it then
        // gets a default one.
        const NotificationChannel shownOn = channel != state_.channels.end() ? *channel : NotificationChannel{};
        log_.info("notifications: one fell due on channel " + eng::shownText(s.notification.channelId));
        calls_.schedule(0.0, [this, s, shownOn] {
            // The presenter is looked up when the callback runs, not when the notification fell
            // due. present() is called with mutex_ released, so it can call back into this service
            // without deadlock.
            NotificationPresenter* p = nullptr;
            {
                std::lock_guard lock(mutex_);
                p = presenter_;
            }
            if (p != nullptr) p->present(s, shownOn);
        });
    }
}

void LocalNotificationService::tick(double now) {
    bool look = false;
    {
        // This scope ends before fireDue, which locks the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        if (now >= nextCheck_) {
            look = true;
            nextCheck_ = now + kCheckEverySeconds;
        }
    }
    if (look) fireDue(clock_.now().epochSeconds);
    // Runs after fireDue, so what was queued just now can be handed on in this same tick.
    calls_.tick(now);
}

}  // namespace platform
