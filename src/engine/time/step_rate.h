#pragma once

#include <algorithm>

namespace eng {

// How many fixed steps the loop that owns the frames runs per displayed frame: a
// scene asks for a fast-forward while it wants one, the window and headless loops
// read it. Handed to the engine as a service by the layer that owns the loop.
class StepRate {
public:
    static constexpr int kMostSteps = 4;

    int stepsPerFrame() const { return steps_; }
    // Clamped to 1 .. kMostSteps.
    void request(int steps) { steps_ = std::clamp(steps, 1, kMostSteps); }

private:
    int steps_ = 1;
};

}  // namespace eng
