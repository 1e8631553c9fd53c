#include "frontend/stepping/step_clock.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// A frame a hair short of a whole step still counts as one: timer jitter must not make
// a 60 Hz display alternate between one step and two.
constexpr double kSlack = 1e-3;

}  // namespace

int StepClock::stepsFor(double elapsed) {
    if (!(elapsed > 0.0)) elapsed = 0.0;  // also a NaN
    owed_ = std::min(owed_ + elapsed, kMostSteps * kStep);
    const int steps = std::clamp(static_cast<int>(std::floor(owed_ / kStep + kSlack)), 1, kMostSteps);
    // A frame that came early runs its step on credit, paid back by the next frames;
    // the debt is held to one step, so it cannot swallow a later stall.
    owed_ = std::max(owed_ - steps * kStep, -kStep);
    return steps;
}

}  // namespace frontend
