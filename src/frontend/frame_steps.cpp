#include "frontend/frame_steps.h"

#include "engine/core/engine.h"
#include "engine/time/step_rate.h"

namespace frontend {

void runDisplayedFrame(eng::Engine& engine, bool adShowing, const std::function<void()>& afterStep) {
    const eng::StepRate* rate = engine.service<eng::StepRate>();
    const int steps = rate != nullptr && !adShowing ? rate->stepsPerFrame() : 1;
    for (int i = 0; i < steps; ++i) {
        engine.runFrame();
        if (afterStep) afterStep();
        // The fight may have ended in this step: the rest of the frame is not sped up.
        if (steps <= 1 || rate->stepsPerFrame() <= 1 || engine.quitRequested()) break;
    }
}

}  // namespace frontend
