// The notification service's file, read the way the service reads it. Whatever the
// text holds, what comes back keeps the bounds parseNotificationState promises, and
// its composed text reads back equal.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fuzz_check.h"
#include "platform/notifications/notification_state.h"

// Parses the input once, checks the resulting state field by field, then composes that state and
// parses it again. A broken check aborts the process, which the fuzzer records as a crash, so
// returning 0 means every check held.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::ParsedNotificationState parsed = platform::parseNotificationState(fuzz::asText(data, size));
    const platform::NotificationState& s = parsed.state;
    // Damage is all or nothing for the lists: a damaged text may not leave half-read channels or
    // notifications behind.
    if (parsed.damaged) FUZZ_CHECK(s.channels.empty() && s.scheduled.empty());
    FUZZ_CHECK(s.channels.size() <= platform::kMaxChannels);
    FUZZ_CHECK(s.scheduled.size() <= platform::kMaxScheduled);
    std::set<std::string> channelIds;
    for (const platform::NotificationChannel& c : s.channels) {
        // insert().second is false for an id already in the set, so this also rejects duplicates.
        FUZZ_CHECK(!c.id.empty() && channelIds.insert(c.id).second);
        const int importance = static_cast<int>(c.importance);
        const int visibility = static_cast<int>(c.lockScreenVisibility);
        FUZZ_CHECK(importance >= 0 && importance <= 4 && visibility >= -1 && visibility <= 1);
        for (const std::string* t : {&c.id, &c.name, &c.description}) {
            FUZZ_CHECK(t->size() <= platform::kMaxNotificationText);
        }
    }
    std::set<uint64_t> ids;
    for (const platform::ScheduledNotification& n : s.scheduled) {
        // nextId must lie above every scheduled id: with ids 3 and 7 it has to be at least 8.
        FUZZ_CHECK(n.id > 0 && n.id < s.nextId && ids.insert(n.id).second);
        const eng::WallTime& t = n.notification.fireTime;
        FUZZ_CHECK(t.epochSeconds >= 0 && std::abs(t.utcOffsetSeconds) <= platform::kMaxUtcOffsetSeconds);
        FUZZ_CHECK(eng::isValidCivilTime(t.local));
        FUZZ_CHECK(n.notification.repeatSeconds >= 0 && n.notification.repeatSeconds <= platform::kMaxRepeatSeconds);
        for (const std::string* text : {&n.notification.channelId, &n.notification.title, &n.notification.text,
                                        &n.notification.smallIcon, &n.notification.largeIcon}) {
            FUZZ_CHECK(text->size() <= platform::kMaxNotificationText);
        }
    }
    const platform::ParsedNotificationState back =
        platform::parseNotificationState(platform::composeNotificationState(s));
    // The first parse may skip entries, but its composed state must read back with none skipped,
    // even when the input was damaged.
    FUZZ_CHECK(!back.damaged && back.skipped == 0 && back.state == s);
    return 0;
}
