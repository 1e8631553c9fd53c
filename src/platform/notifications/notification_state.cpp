/*
 * Converts the notification state to and from its JSON text and does the wall-time arithmetic that
 * both the parser and the service use. Parsing has two levels of failure: a wrong overall shape or
 * version rejects the whole document, while a bad entry is skipped and counted. The small field
 * readers check type and range, readChannel and readScheduled combine them into entries, and
 * parseNotificationState applies the limits, removes duplicates and settles the next id. Composing
 * writes the same field names, so a renamed field must change on both sides.
 */
#include "platform/notifications/notification_state.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

constexpr int kVersion = 1;

int64_t lastEpochSecond() {
    // The last second of the last supported year, computed once; it is the inclusive upper bound
    // for fire times read from the file.
    static const int64_t last = eng::epochSecondsOf(eng::CivilTime{eng::kLastYear, 12, 31, 23, 59, 59});
    return last;
}

std::optional<int64_t> wholeNumber(const json& v) {
    // The unsigned case must come first, because is_number_integer() is true for unsigned values
    // as well, and one above the int64_t maximum would not survive the conversion. Fractional
    // numbers, even 3.0, are refused.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

// A field of an entry; false leaves the entry out.
bool text(const json& entry, const char* field, std::string& out, bool required = true) {
    // A missing optional field leaves `out` as the caller set it, so defaults are chosen before
    // the call. The length limit counts bytes, not characters.
    auto it = entry.find(field);
    if (it == entry.end()) return !required;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return out.size() <= kMaxNotificationText;
}

bool flag(const json& entry, const char* field, bool& out) {
    auto it = entry.find(field);
    if (it == entry.end()) return true;  // an option left out is off
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool number(const json& entry, const char* field, int64_t lo, int64_t hi, int64_t& out, bool required = true) {
    auto it = entry.find(field);
    if (it == entry.end()) return !required;
    const auto n = wholeNumber(*it);
    // Both bounds are inclusive, and `out` is not touched when the value is refused.
    if (!n || *n < lo || *n > hi) return false;
    out = *n;
    return true;
}

std::optional<NotificationChannel> readChannel(const json& e) {
    if (!e.is_object()) return std::nullopt;
    NotificationChannel c;
    int64_t importance = static_cast<int64_t>(NotificationImportance::Default);
    int64_t visibility = static_cast<int64_t>(LockScreenVisibility::Private);
    // The ranges 0 to 4 and -1 to 1 guard the enum casts below. The chain stops at the first bad
    // field, and the half-filled channel is then discarded.
    const bool ok = text(e, "id", c.id) && !c.id.empty() && text(e, "name", c.name, false) &&
                    text(e, "description", c.description, false) && number(e, "importance", 0, 4, importance, false) &&
                    flag(e, "canBypassDoNotDisturb", c.canBypassDoNotDisturb) &&
                    flag(e, "canShowBadge", c.canShowBadge) && flag(e, "enableLights", c.enableLights) &&
                    flag(e, "enableVibration", c.enableVibration) &&
                    number(e, "lockScreenVisibility", -1, 1, visibility, false);
    if (!ok) return std::nullopt;
    c.importance = static_cast<NotificationImportance>(importance);
    c.lockScreenVisibility = static_cast<LockScreenVisibility>(visibility);
    return c;
}

std::optional<ScheduledNotification> readScheduled(const json& e) {
    if (!e.is_object()) return std::nullopt;
    ScheduledNotification s;
    Notification& n = s.notification;
    int64_t id = 0, epoch = 0, offset = 0;
    // The id stops one short of the int64_t maximum so that the highest id plus 1, used as the
    // next id, is still a number wholeNumber can read back.
    const bool ok = number(e, "id", 1, std::numeric_limits<int64_t>::max() - 1, id) &&
                    text(e, "channel", n.channelId) && text(e, "title", n.title, false) &&
                    text(e, "text", n.text, false) && text(e, "smallIcon", n.smallIcon, false) &&
                    text(e, "largeIcon", n.largeIcon, false) &&
                    number(e, "fireEpochSeconds", 0, lastEpochSecond(), epoch) &&
                    number(e, "utcOffsetSeconds", -kMaxUtcOffsetSeconds, kMaxUtcOffsetSeconds, offset, false) &&
                    number(e, "repeatSeconds", 0, kMaxRepeatSeconds, n.repeatSeconds, false);
    // The local reading of the fire time must be a civil time too.
    if (!ok || epoch + offset < 0 || epoch + offset > lastEpochSecond()) return std::nullopt;
    s.id = static_cast<uint64_t>(id);
    // The empty civil time and the weekday 4 are only fillers; wallTimeAfter computes both again
    // from the epoch and offset.
    n.fireTime = wallTimeAfter(eng::WallTime{epoch, static_cast<int32_t>(offset), {}, 4}, 0);
    return s;
}

}  // namespace

// Moves the time by real seconds and keeps the UTC offset as it is, so a repeat that crosses a
// daylight-saving change keeps the old offset.
eng::WallTime wallTimeAfter(const eng::WallTime& t, int64_t seconds) {
    eng::WallTime out;
    out.epochSeconds = t.epochSeconds + seconds;
    out.utcOffsetSeconds = t.utcOffsetSeconds;
    const int64_t local = out.epochSeconds + out.utcOffsetSeconds;
    out.local = eng::civilTimeAt(local);
    // 1970-01-01 was a Thursday (4).
    const int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    // The day count above rounds down for times before 1970: local -1 gives day -1, where plain
    // division would give 0. Adding 7 keeps the remainder from being negative: day -5 gives -1,
    // then 6, a Saturday. Day 10 gives 14 % 7 = 0, a Sunday.
    out.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
    return out;
}

ParsedNotificationState parseNotificationState(std::string_view text) {
    ParsedNotificationState out;
    // With exceptions turned off, malformed text gives a discarded value, which is tested below.
    const json doc = json::parse(text, nullptr, false);
    auto damaged = [&](std::string problem) {
        out = ParsedNotificationState{};
        out.damaged = true;
        out.problem = std::move(problem);
        return out;
    };
    if (doc.is_discarded() || !doc.is_object()) return damaged("is not a JSON object");
    auto version = doc.find("version");
    // An empty optional compares unequal to kVersion, so a version that is not a whole number is
    // refused as well.
    if (version == doc.end() || wholeNumber(*version) != kVersion)
        return damaged("is not of a version this game reads");
    auto channels = doc.find("channels");
    auto scheduled = doc.find("scheduled");
    if ((channels != doc.end() && !channels->is_array()) || (scheduled != doc.end() && !scheduled->is_array())) {
        return damaged("has channels or scheduled notifications that are not lists");
    }
    std::set<std::string> channelIds;
    if (channels != doc.end()) {
        for (const json& e : *channels) {
            auto c = readChannel(e);
            // The order of the tests matters: c is read only once it is known to hold a channel,
            // and an id is recorded only if there is room. Of two entries with the same id, the
            // first is kept.
            if (!c || out.state.channels.size() >= kMaxChannels || !channelIds.insert(c->id).second) {
                ++out.skipped;
                continue;
            }
            out.state.channels.push_back(std::move(*c));
        }
    }
    std::set<uint64_t> ids;
    uint64_t highest = 0;
    if (scheduled != doc.end()) {
        for (const json& e : *scheduled) {
            auto s = readScheduled(e);
            if (!s || out.state.scheduled.size() >= kMaxScheduled || !ids.insert(s->id).second) {
                ++out.skipped;
                continue;
            }
            highest = std::max(highest, s->id);
            out.state.scheduled.push_back(std::move(*s));
        }
    }
    int64_t next = 1;
    if (auto it = doc.find("nextId"); it != doc.end()) next = wholeNumber(*it).value_or(1);
    // The stored value keeps ids of notifications that are gone from being used again, and highest
    // + 1 protects those still waiting. With a stored 5 and a highest id of 9, the next is 10; a
    // missing or negative value counts as 1.
    out.state.nextId = std::max<uint64_t>(next > 0 ? static_cast<uint64_t>(next) : 1, highest + 1);
    // `damaged` stays false here, so the caller reports the problem but still uses the entries
    // that were kept.
    if (out.skipped > 0) out.problem = "has " + std::to_string(out.skipped) + " damaged entries, left out";
    return out;
}

std::string composeNotificationState(const NotificationState& state) {
    // ordered_json writes the fields in the order they are added, where plain json would sort them
    // by name.
    nlohmann::ordered_json doc;
    doc["version"] = kVersion;
    doc["nextId"] = state.nextId;
    doc["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& c : state.channels) {
        doc["channels"].push_back({{"id", c.id},
                                   {"name", c.name},
                                   {"description", c.description},
                                   {"importance", static_cast<int>(c.importance)},
                                   {"canBypassDoNotDisturb", c.canBypassDoNotDisturb},
                                   {"canShowBadge", c.canShowBadge},
                                   {"enableLights", c.enableLights},
                                   {"enableVibration", c.enableVibration},
                                   {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}});
    }
    doc["scheduled"] = nlohmann::ordered_json::array();
    for (const ScheduledNotification& s : state.scheduled) {
        const Notification& n = s.notification;
        // "fireTime" is there for people reading the file. readScheduled ignores it and goes by
        // "fireEpochSeconds" and "utcOffsetSeconds", so editing it has no effect.
        doc["scheduled"].push_back({{"id", s.id},
                                    {"channel", n.channelId},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"smallIcon", n.smallIcon},
                                    {"largeIcon", n.largeIcon},
                                    {"fireTime", eng::formatCivilTime(n.fireTime.local)},
                                    {"fireEpochSeconds", n.fireTime.epochSeconds},
                                    {"utcOffsetSeconds", n.fireTime.utcOffsetSeconds},
                                    {"repeatSeconds", n.repeatSeconds}});
    }
    // By default dump throws on text that is not valid UTF-8; the replace handler writes a
    // replacement character instead, so such a title cannot stop a save.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace platform
