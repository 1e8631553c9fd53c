/*
 * Drives a settable wall clock through scripted steps, checks the parsing and formatting of civil
 * times, and holds the system clock against std::time. A settable clock is built on an eng::Clock
 * that the test keeps and advances itself, so elapsed time reaches the wall clock through that
 * shared object, while jumps go to the wall clock directly. The scripted cases are compared as
 * formatted text after their last step. The system clock's reading can't be known beforehand, so
 * it is checked by bounds and by how its own fields agree.
 */
#include "engine/time/wall_clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/time/clock.h"

namespace {

using eng::CivilTime;
using eng::SettableWallClock;

// 1/60 has no exact double, so a run of frames adds up with rounding error; 60 frames, and the
// 216000 of an hour, must still read as whole seconds.
constexpr double kFrame = 1.0 / 60.0;

// Formats the local fields alone; the instant, the offset and the weekday are checked in their own
// tests.
std::string reading(const eng::WallClock& clock) { return eng::formatCivilTime(clock.now().local); }

// One step of a settable clock's life: run frames (at a time scale), or jump.
struct Step {
    // Frames uses amount and timeScale, Move uses amount and accepted, Set uses to and accepted;
    // the other fields are ignored for that kind.
    enum Kind { Frames, Move, Set } kind;
    // Cast to int for Frames, so a fraction of a frame would be dropped; a negative value in a
    // Move goes back in time.
    double amount = 0.0;   // frames to run, or seconds to move
    CivilTime to{};        // set
    bool accepted = true;  // what move or set answers
    double timeScale = 1.0;
};

// The steps run in order on a new clock, and expected is compared once, after the last of them.
struct ClockCase {
    const char* name;
    std::vector<Step> steps;
    const char* expected;
};

TEST(SettableWallClockTest, RunsWithRealFrameTimeAndJumpsWhenMoved) {
    // In the leap-day case 25.5 h from 28 February 23:30 is 24 h to the 29th at 23:30, then 1.5 h
    // to 1 March 01:00; in 2023 the same move ends a day later by date. In the set case, 50 frames
    // and half a second come before the set and 59 frames after it: had the 50 been kept, 109
    // frames would show 08:00:01. The step back after the refused move past 9999 shows that the
    // refusal changed nothing.
    const std::vector<ClockCase> cases = {
        {"starts at the documented moment", {}, "2025-01-01 12:00:00"},
        {"59 frames are not yet a second", {{Step::Frames, 59}}, "2025-01-01 12:00:00"},
        {"60 frames are one second", {{Step::Frames, 60}}, "2025-01-01 12:00:01"},
        {"an hour of frames", {{Step::Frames, 60 * 3600}}, "2025-01-01 13:00:00"},
        {"a paused game keeps the calendar running", {{Step::Frames, 120, {}, true, 0.0}}, "2025-01-01 12:00:02"},
        {"a slowed game too", {{Step::Frames, 60, {}, true, 0.25}}, "2025-01-01 12:00:01"},
        {"+25.5 h across a leap day",
         {{Step::Set, 0, {2024, 2, 28, 23, 30, 0}}, {Step::Move, 25.5 * 3600}},
         "2024-03-01 01:00:00"},
        {"+25.5 h in a common year",
         {{Step::Set, 0, {2023, 2, 28, 23, 30, 0}}, {Step::Move, 25.5 * 3600}},
         "2023-03-02 01:00:00"},
        {"back an hour over new year",
         {{Step::Set, 0, {2025, 1, 1, 0, 30, 0}}, {Step::Move, -3600}},
         "2024-12-31 23:30:00"},
        {"half seconds add up", {{Step::Move, 0.5}, {Step::Move, 0.5}}, "2025-01-01 12:00:01"},
        {"a half-second move and half a second of frames",
         {{Step::Move, 0.5}, {Step::Frames, 30}},
         "2025-01-01 12:00:01"},
        {"frames before a move still count", {{Step::Frames, 90}, {Step::Move, 0.5}}, "2025-01-01 12:00:02"},
        {"set drops the frames and fractions before it",
         {{Step::Frames, 50}, {Step::Move, 0.5}, {Step::Set, 0, {2030, 6, 15, 8, 0, 0}}, {Step::Frames, 59}},
         "2030-06-15 08:00:00"},
        {"frames run on after a set",
         {{Step::Set, 0, {2030, 6, 15, 8, 0, 0}}, {Step::Frames, 61}},
         "2030-06-15 08:00:01"},
        {"an invalid date is refused", {{Step::Set, 0, {2023, 2, 29, 0, 0, 0}, false}}, "2025-01-01 12:00:00"},
        {"not before 1970",
         {{Step::Set, 0, {1970, 1, 1, 0, 0, 0}}, {Step::Move, -1, {}, false}},
         "1970-01-01 00:00:00"},
        {"not past 9999",
         {{Step::Set, 0, {9999, 12, 31, 23, 59, 59}}, {Step::Move, 1, {}, false}, {Step::Move, -1}},
         "9999-12-31 23:59:58"},
        {"a huge move is refused whole", {{Step::Move, 1e300, {}, false}}, "2025-01-01 12:00:00"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the wall clock that is built on it, so it also outlives it.
        eng::Clock frames;
        SettableWallClock clock(frames);
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Frames:
                    // Applied before the frames run. The cases with scale 0 and 0.25 still expect
                    // full seconds, so the wall clock must follow unscaled time.
                    frames.setTimeScale(step.timeScale);
                    for (int i = 0; i < static_cast<int>(step.amount); ++i) frames.advance(kFrame);
                    break;
                case Step::Move:
                    // A refused move doesn't end the case: later steps still run, and the final
                    // reading shows whether the clock stayed put.
                    EXPECT_EQ(clock.move(step.amount), step.accepted);
                    break;
                case Step::Set:
                    EXPECT_EQ(clock.set(step.to), step.accepted);
                    break;
            }
        }
        EXPECT_EQ(reading(clock), c.expected);
    }
}

TEST(SettableWallClockTest, AMomentCarriesItsInstantAndWeekday) {
    eng::Clock frames;
    SettableWallClock clock(frames, CivilTime{2000, 3, 1, 0, 0, 0});
    const eng::WallTime before = clock.now();
    // 951868800 / 86400 is day 11017 since 1970-01-01, and (11017 + 4) % 7 = 3 gives the weekday,
    // counting from Sunday as 0.
    EXPECT_EQ(before.epochSeconds, 951868800);
    EXPECT_EQ(before.utcOffsetSeconds, 0);
    EXPECT_EQ(before.weekday, 3);  // a Wednesday
    // 25.5 h back from midnight passes the whole of 29 February and ends on the 28th at 22:30. An
    // ASSERT, since the checks below mean nothing if the move was refused.
    ASSERT_TRUE(clock.move(-25.5 * 3600));
    const eng::WallTime after = clock.now();
    EXPECT_EQ(eng::formatCivilTime(after.local), "2000-02-28 22:30:00");
    EXPECT_EQ(after.weekday, 1);  // a Monday
    // The result is the second moment minus the first, so swapping the arguments flips the sign.
    EXPECT_DOUBLE_EQ(eng::hoursBetween(before, after), -25.5);
    EXPECT_DOUBLE_EQ(eng::hoursBetween(after, before), 25.5);
}

struct CivilCase {
    const char* date;
    const char* time;
    bool valid;
};

TEST(CivilTimeTest, OnlyRealDatesAndTimesInTheFixedFormParse) {
    const std::vector<CivilCase> cases = {
        {"2024-02-29", "00:00:00", true},   // leap year
        {"2023-02-29", "00:00:00", false},  // common year
        {"2000-02-29", "12:00:00", true},   // divisible by 400
        {"2100-02-29", "12:00:00", false},  // divisible by 100 only
        {"2023-02-28", "23:59:59", true},  {"2023-04-30", "10:00:00", true},  {"2023-04-31", "10:00:00", false},
        {"2023-12-31", "23:59:59", true},  {"2023-13-01", "00:00:00", false}, {"2023-00-10", "00:00:00", false},
        {"2023-01-00", "00:00:00", false}, {"2023-01-32", "00:00:00", false}, {"2023-06-01", "24:00:00", false},
        {"2023-06-01", "23:60:00", false}, {"2023-06-01", "23:59:60", false}, {"1970-01-01", "00:00:00", true},
        {"1969-12-31", "23:59:59", false}, {"9999-12-31", "23:59:59", true},  {"2023-6-01", "00:00:00", false},
        {"2023-06-01", "0:00:00", false},  {"2023/06/01", "00:00:00", false}, {"2023-06-01", "00:00", false},
        {"+023-06-01", "00:00:00", false}, {"2023-06-0x", "00:00:00", false},
    };
    for (const CivilCase& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        const auto parsed = eng::parseCivilTime(c.date, c.time);
        // ASSERT leaves the whole test at the first wrong verdict, so the cases after it don't
        // run.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!parsed) continue;
        EXPECT_TRUE(eng::isValidCivilTime(*parsed));
        EXPECT_EQ(eng::formatCivilTime(*parsed), std::string(c.date) + " " + c.time);
        // Going to epoch seconds and back must give the same fields, which checks the two calendar
        // conversions against each other.
        EXPECT_EQ(eng::civilTimeAt(eng::epochSecondsOf(*parsed)), *parsed);
    }
}

TEST(SystemWallClockTest, TheLocalFieldsAreTheInstantShiftedByTheOffset) {
    const eng::SystemWallClock clock;
    // Read on both sides of now(), because the second may tick over in between; equality with a
    // single reading would fail now and then.
    const std::time_t before = std::time(nullptr);
    const eng::WallTime now = clock.now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now.epochSeconds, before);
    EXPECT_LE(now.epochSeconds, after);
    EXPECT_EQ(now.local, eng::civilTimeAt(now.epochSeconds + now.utcOffsetSeconds));
    // Day 0, 1970-01-01, was a Thursday, hence the 4. The day is counted from the local fields: at
    // 23:00 UTC with an offset of 7200 it is already the next weekday.
    EXPECT_EQ(now.weekday, (eng::epochSecondsOf(now.local) / 86400 + 4) % 7);
}

}  // namespace
