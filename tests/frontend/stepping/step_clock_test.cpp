/*
 * Feeds made-up frame durations to a StepClock and checks the number of fixed steps it hands back.
 * One test compares short sequences call by call; the other sums thousands of frames. Since the
 * clock carries time between calls, the order of the frames matters in both.
 */
#include "frontend/stepping/step_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using frontend::StepClock;

constexpr double kStep = StepClock::kStep;

struct Case {
    std::string what;
    std::vector<double> frames;  // real seconds between displayed frames
    std::vector<int> steps;      // the steps each runs
};

TEST(StepClock, RealTimeBecomesWholeStepsWithTheRestCarriedOver) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"60 Hz: one step a frame", {kStep, kStep, kStep}, {1, 1, 1}},
        {"30 Hz: two a frame", {2 * kStep, 2 * kStep}, {2, 2}},
        {"30 Hz with timer jitter either way", {2 * kStep * 0.9999, 2 * kStep * 1.0001, 2 * kStep * 0.9999}, {2, 2, 2}},
        {"halves add up", {1.5 * kStep, 1.5 * kStep, 1.5 * kStep, 1.5 * kStep}, {1, 2, 1, 2}},
        {"a stall is caught up only so far", {1.0, kStep}, {StepClock::kMostSteps, 1}},
        {"early frames borrow, the next pays back", {0.5 * kStep, 0.5 * kStep, 2.5 * kStep}, {1, 1, 1}},
        {"the debt stays within one step", {0.0, 0.0, 0.0, 2 * kStep}, {1, 1, 1, 1}},
        {"a clock going back or a NaN counts as no time", {-1.0, nan, 2 * kStep}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh clock for each case, so time left over or borrowed in one case cannot shift the
        // next.
        StepClock clock;
        std::vector<int> got;
        for (double elapsed : c.frames) got.push_back(clock.stepsFor(elapsed));
        EXPECT_EQ(got, c.steps);
    }
}

// Over a long run the game keeps real time: the steps add up to the seconds played.
TEST(StepClock, StepsKeepPaceWithRealTimeOverManyUnevenFrames) {
    StepClock clock;
    double real = 0.0;
    int steps = 0;
    for (int i = 0; i < 6000; ++i) {
        // 37 and 11 share no factor, so each run of eleven frames takes every remainder 0 to 10
        // once and averages exactly one step a frame.
        const double elapsed = kStep * (0.7 + 0.6 * ((i * 37) % 11) / 10.0);  // 0.7 to 1.3 steps
        real += elapsed;
        steps += clock.stepsFor(elapsed);
    }
    EXPECT_NEAR(steps * kStep, real, 2 * kStep);
}

}  // namespace
