#pragma once

namespace frontend {

// Turns the real time between displayed frames into whole game steps of 1/60 s, so
// the window runs the same fixed steps as headless runs and scripts (a recorded play
// replays step for step). Time left over carries to the next frame. Every displayed
// frame runs at least one step (the window waits out the rest of a frame at the
// target rate, so frames come no faster than the steps), and at most kMostSteps: after
// a longer stall the game slows down instead of running a burst of catch-up steps.
class StepClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMostSteps = 4;

    // The steps to run for a displayed frame that comes `elapsed` real seconds after
    // the previous one.
    int stepsFor(double elapsed);

private:
    double owed_ = 0.0;  // real time not yet stepped; below zero when frames came early
};

}  // namespace frontend
