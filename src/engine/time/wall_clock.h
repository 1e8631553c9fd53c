#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Clock;

// A local calendar date and time of day, to the second.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31, within the month
    int hour = 0;   // 0-23
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// One moment read from a wall clock: the instant, and how it reads where the player is.
struct WallTime {
    int64_t epochSeconds = 0;      // seconds since 1970-01-01 00:00:00 UTC
    int32_t utcOffsetSeconds = 0;  // local time minus UTC at that moment
    CivilTime local;
    int weekday = 4;  // 0 Sunday ... 6 Saturday (1970-01-01 was a Thursday)
};

// Hours from `from` to `to`, negative when `to` is earlier. Offsets do not enter:
// a change of time zone or daylight saving between the two does not count.
double hoursBetween(const WallTime& from, const WallTime& to);

// The years a civil time may lie in: four digits, and no earlier than the epoch.
inline constexpr int kFirstYear = 1970;
inline constexpr int kLastYear = 9999;

// True when the fields name a real moment: month 1-12, a day the month has (February
// 29 only in leap years), hour 0-23, minute and second 0-59, year in the range above.
bool isValidCivilTime(const CivilTime& t);
// The same fields read as UTC, and back. The epoch second of a valid civil time.
int64_t epochSecondsOf(const CivilTime& t);
CivilTime civilTimeAt(int64_t epochSeconds);
// "YYYY-MM-DD HH:MM:SS".
std::string formatCivilTime(const CivilTime& t);
// Reads exactly "YYYY-MM-DD" and "HH:MM:SS" (leading zeros required); nothing when the
// text is not in that form or isValidCivilTime says no.
std::optional<CivilTime> parseCivilTime(std::string_view date, std::string_view time);

// Every read of the local date and time by the game goes through this service
// (`Engine::service<WallClock>()`), so tests and scripts can place it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual WallTime now() const = 0;
};

// The system clock read in the process's time zone (localtime_r, so TZ applies).
class SystemWallClock final : public WallClock {
public:
    WallTime now() const override;
};

// A clock that starts at a given moment and runs with the engine's real (unscaled)
// frame time, so a paused fight or slowed game does not stop the calendar, while a
// headless run with fixed frames reads the same moments on every machine. It keeps
// no time zone: local time is UTC (offset 0, no daylight saving). `set` places it and
// `move` jumps it; the frames since then run on from there. It stays within the years
// kFirstYear-kLastYear.
class SettableWallClock final : public WallClock {
public:
    // Where headless runs and scripts start: 2025-01-01 12:00:00.
    static constexpr CivilTime kStart{2025, 1, 1, 12, 0, 0};

    // `frames` is the engine's frame clock; it must outlive this.
    explicit SettableWallClock(const Clock& frames, const CivilTime& start = kStart);

    WallTime now() const override;
    // Places the clock; false (and no change) for a civil time that is not valid.
    bool set(const CivilTime& local);
    // Jumps by this many seconds, either way, fractions kept; false (and no change)
    // when that would leave the years the clock keeps.
    bool move(double seconds);

private:
    // Folds the frame time run since the last set or move into the base.
    void rebase();
    double elapsed() const;

    const Clock& frames_;
    int64_t baseSeconds_ = 0;  // the epoch second the clock read at `anchor_`
    double baseFraction_ = 0;  // and the part of a second past it, [0, 1)
    double anchor_ = 0;        // the frame clock's real time then
};

}  // namespace eng
