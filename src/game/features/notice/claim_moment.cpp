#include "game/features/notice/claim_moment.h"

#include <charconv>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

// Two digits at `at`, or -1.
int twoDigits(std::string_view text, size_t at) {
    int value = -1;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + 2, value);
    return ec == std::errc() && end == first + 2 && first[0] != '-' && first[0] != '+' ? value : -1;
}

// "yyyy-MM-dd hh:mm:ss": the date and the clock fields as written.
constexpr size_t kMomentLength = 19;

std::optional<eng::CivilTime> parseMoment(std::string_view text) {
    if (text.size() != kMomentLength || text[10] != ' ') return std::nullopt;
    return eng::parseCivilTime(text.substr(0, 10), text.substr(11, 8));
}

eng::CivilTime localNow(const eng::Engine& engine) {
    if (const eng::WallClock* clock = engine.service<eng::WallClock>()) return clock->now().local;
    return eng::SystemWallClock().now().local;
}

double hoursFrom(const eng::CivilTime& from, const eng::CivilTime& to) {
    return static_cast<double>(eng::epochSecondsOf(to) - eng::epochSecondsOf(from)) / 3600.0;
}

}  // namespace

std::string formatClaimMoment(const eng::CivilTime& t) {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d %s", t.year, t.month, t.day, hour12, t.minute,
                  t.second, t.hour < 12 ? "AM" : "PM");
    return out;
}

std::optional<eng::CivilTime> parseClaimMoment(std::string_view text) {
    // "yyyy-MM-dd hh:mm:ss tt": the 12-hour clock, a space and "AM" or "PM".
    if (text.size() != kMomentLength + 3 || text[kMomentLength] != ' ') return std::nullopt;
    const std::string_view designator = text.substr(kMomentLength + 1);
    if (designator != "AM" && designator != "PM") return std::nullopt;
    const int hour12 = twoDigits(text, 11);
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    std::string asWritten(text.substr(0, kMomentLength));
    const int hour = hour12 % 12 + (designator == "PM" ? 12 : 0);
    asWritten[11] = static_cast<char>('0' + hour / 10);
    asWritten[12] = static_cast<char>('0' + hour % 10);
    return parseMoment(asWritten);
}

std::optional<eng::CivilTime> parseClaimMomentNoDesignator(std::string_view text) { return parseMoment(text); }

std::optional<double> hoursSinceLastClaim(const eng::Engine& engine) {
    const std::string saved = prefsOf(engine).getString(keys::kDateDaily, "");
    // The current moment goes through the same text form, which drops the
    // fractions of a second, before the two are compared.
    const eng::CivilTime now = localNow(engine);
    const auto claim = parseClaimMoment(saved);
    const auto nowBack = parseClaimMoment(formatClaimMoment(now));
    if (claim && nowBack) return hoursFrom(*claim, *nowBack);
    // The older form has no designator. The current moment is taken as it is
    // rather than written on the 12-hour clock without one, which would put an
    // afternoon twelve hours early.
    if (const auto older = parseClaimMomentNoDesignator(saved)) return hoursFrom(*older, now);
    return std::nullopt;
}

}  // namespace game
