/*
 * Converts between epoch seconds and calendar fields, and provides one clock that reads the
 * system's local time and one driven by the frame clock. The settable clock keeps a whole-second
 * base, a fraction, and the frame time at which both were valid; the current time is that base
 * plus the frame time passed since. set() replaces the base, while move() first folds the passed
 * time into it and then shifts it. The settable clock has no time zone: its local fields are its
 * epoch seconds read as UTC.
 */
#include "engine/time/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/time/clock.h"

namespace eng {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The frame clock sums 1/60 s steps, so a whole second can read a hair short of
// itself; far below one frame, this keeps such a second whole.
constexpr double kWholeSecondSlack = 1e-6;

std::chrono::sys_days daysOf(int64_t epochSeconds) {
    // Rounds down for negative times too, where plain division would round towards zero: -1 and
    // -86400 both give day -1, and -86401 gives day -2.
    const int64_t days =
        epochSeconds >= 0 ? epochSeconds / kSecondsPerDay : -((-epochSeconds - 1) / kSecondsPerDay) - 1;
    return std::chrono::sys_days(std::chrono::days(days));
}

int weekdayAt(int64_t epochSeconds) {
    // Sunday is 0, the same numbering as tm_wday, so both clocks agree.
    return static_cast<int>(std::chrono::weekday(daysOf(epochSeconds)).c_encoding());
}

const int64_t kFirstSecond = epochSecondsOf(CivilTime{kFirstYear, 1, 1, 0, 0, 0});
const int64_t kLastSecond = epochSecondsOf(CivilTime{kLastYear, 12, 31, 23, 59, 59});

// A field of exactly `digits` decimal digits.
std::optional<int> digitsField(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        // Signs and spaces are refused as well, so "+5" is not a two-digit field.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

WallTime utcWallTime(int64_t epochSeconds) {
    WallTime w;
    w.epochSeconds = epochSeconds;
    w.local = civilTimeAt(epochSeconds);
    w.weekday = weekdayAt(epochSeconds);
    return w;
}

}  // namespace

double hoursBetween(const WallTime& from, const WallTime& to) {
    // Uses epoch seconds, not local fields, so a daylight saving change does not distort it.
    // Negative when `to` is the earlier time.
    return static_cast<double>(to.epochSeconds - from.epochSeconds) / 3600.0;
}

bool isValidCivilTime(const CivilTime& t) {
    if (t.year < kFirstYear || t.year > kLastYear) return false;
    // chrono's month and day types hold only small values, so out-of-range numbers are refused
    // before the conversion. date.ok() then catches days the month lacks, such as 30 February.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return false;
    const std::chrono::year_month_day date{std::chrono::year(t.year),
                                           std::chrono::month(static_cast<unsigned>(t.month)),
                                           std::chrono::day(static_cast<unsigned>(t.day))};
    return date.ok() && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
           t.second <= 59;
}

// Expects valid fields and checks none. 1970-01-02 00:00:01 gives 1 * 86400 + 1 = 86401.
int64_t epochSecondsOf(const CivilTime& t) {
    const std::chrono::sys_days date =
        std::chrono::year_month_day{std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
                                    std::chrono::day(static_cast<unsigned>(t.day))};
    return static_cast<int64_t>(date.time_since_epoch().count()) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 +
           t.second;
}

CivilTime civilTimeAt(int64_t epochSeconds) {
    const std::chrono::sys_days days = daysOf(epochSeconds);
    const std::chrono::year_month_day date{days};
    // Between 0 and 86399 even before 1970, because daysOf() rounds down: for -1 the day is -1 and
    // this is 86399, which reads as 23:59:59.
    const int64_t inDay = epochSeconds - static_cast<int64_t>(days.time_since_epoch().count()) * kSecondsPerDay;
    return CivilTime{static_cast<int>(date.year()),
                     static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())),
                     static_cast<int>(inDay / 3600),
                     static_cast<int>(inDay / 60 % 60),
                     static_cast<int>(inDay % 60)};
}

// For a valid time, the parts on either side of the space are what parseCivilTime() accepts as
// date and time.
std::string formatCivilTime(const CivilTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<CivilTime> parseCivilTime(std::string_view date, std::string_view time) {
    // The exact lengths are checked first, so the fixed positions below are all inside the text.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    if (time.size() != 8 || time[2] != ':' || time[5] != ':') return std::nullopt;
    const auto year = digitsField(date, 0, 4);
    const auto month = digitsField(date, 5, 2);
    const auto day = digitsField(date, 8, 2);
    const auto hour = digitsField(time, 0, 2);
    const auto minute = digitsField(time, 3, 2);
    const auto second = digitsField(time, 6, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const CivilTime t{*year, *month, *day, *hour, *minute, *second};
    // Well-formed digits can still name no real time, such as 2023-02-30 or 24:00:00.
    if (!isValidCivilTime(t)) return std::nullopt;
    return t;
}

WallTime SystemWallClock::now() const {
    // floor, unlike a duration_cast, also rounds down for times before 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const int64_t epochSeconds = seconds.time_since_epoch().count();
    const std::time_t raw = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // If the system cannot convert the time, the result falls back to UTC fields.
    if (localtime_r(&raw, &local) == nullptr) return utcWallTime(epochSeconds);
    WallTime w;
    w.epochSeconds = epochSeconds;
    w.utcOffsetSeconds = static_cast<int32_t>(local.tm_gmtoff);
    // A leap second (tm_sec 60) reads as the second before it.
    w.local = CivilTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
    w.weekday = local.tm_wday;
    return w;
}

SettableWallClock::SettableWallClock(const Clock& frames, const CivilTime& start) : frames_(frames) {
    if (!set(start)) set(kStart);
}

double SettableWallClock::elapsed() const { return baseFraction_ + (frames_.realTime() - anchor_); }

WallTime SettableWallClock::now() const {
    const double whole = std::floor(elapsed() + kWholeSecondSlack);
    // The clock stops at the last second of kLastYear.
    return utcWallTime(std::min(baseSeconds_ + static_cast<int64_t>(whole), kLastSecond));
}

// Moves the base up to the present without changing the second that now() shows.
void SettableWallClock::rebase() {
    const double run = elapsed();
    const double whole = std::floor(run + kWholeSecondSlack);
    baseSeconds_ = std::min(baseSeconds_ + static_cast<int64_t>(whole), kLastSecond);
    // The slack can round up past the true time: a run of 0.9999999 counts as 1 whole second and
    // leaves -0.0000001, which is raised to 0.
    baseFraction_ = std::max(0.0, run - whole);
    anchor_ = frames_.realTime();
}

bool SettableWallClock::set(const CivilTime& local) {
    if (!isValidCivilTime(local)) return false;
    baseSeconds_ = epochSecondsOf(local);
    baseFraction_ = 0.0;
    anchor_ = frames_.realTime();
    return true;
}

// Moves forwards or backwards. From base 100 with fraction 0.25, moving by -0.5 gives a total of
// -0.25, so whole is -1, the base becomes 99 and the fraction 0.75.
bool SettableWallClock::move(double seconds) {
    if (!std::isfinite(seconds)) return false;
    rebase();
    const double total = baseFraction_ + seconds;
    const double whole = std::floor(total + kWholeSecondSlack);
    // The range is tested in double, before the cast, because a huge move such as 1e300 does not
    // fit in int64_t. A refused move leaves the shown time as it was.
    const double target = static_cast<double>(baseSeconds_) + whole;
    if (target < static_cast<double>(kFirstSecond) || target > static_cast<double>(kLastSecond)) return false;
    baseSeconds_ += static_cast<int64_t>(whole);
    baseFraction_ = std::max(0.0, total - whole);
    return true;
}

}  // namespace eng
