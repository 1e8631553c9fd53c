#pragma once

#include <cstdint>

namespace eng {

// Game time (scaled) and real time (unscaled), both advanced once per frame by
// the engine, so headless runs with a fixed frame time are reproducible.
class Clock {
public:
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    uint64_t frameCount() const { return frameCount_; }
    double now(bool real) const { return real ? realTime_ : time_; }

    void advance(double realDelta) {
        unscaledDeltaTime_ = realDelta;
        deltaTime_ = realDelta * timeScale_;
        realTime_ += realDelta;
        time_ += deltaTime_;
        ++frameCount_;
    }

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double timeScale_ = 1.0;
    uint64_t frameCount_ = 0;
};

}  // namespace eng
