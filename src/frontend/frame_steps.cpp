#include "frontend/frame_steps.h"

#include "engine/core/engine.h"
#include "engine/time/step_rate.h"

namespace frontend {

void runDisplayedFrame(eng::Engine& engine, double dt, bool adShowing) {
    const eng::StepRate* rate = engine.service<eng::StepRate>();
    const int steps = rate != nullptr && !adShowing ? rate->stepsPerFrame() : 1;
    if (steps <= 1) {
        engine.runFrame(dt);
        return;
    }
    for (int i = 0; i < steps; ++i) {
        engine.runFrame();
        // The fight may have ended in this step: what follows runs on real time again.
        if (rate->stepsPerFrame() <= 1 || engine.quitRequested()) break;
    }
}

}  // namespace frontend
