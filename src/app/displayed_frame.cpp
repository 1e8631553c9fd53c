#include "app/displayed_frame.h"

#include "engine/core/engine.h"
#include "engine/time/step_rate.h"

namespace app {

void runDisplayedFrame(eng::Engine& engine) {
    const eng::StepRate* rate = engine.service<eng::StepRate>();
    const int steps = rate != nullptr ? rate->stepsPerFrame() : 1;
    for (int i = 0; i < steps; ++i) {
        engine.runFrame();
        // The fight may have ended in this step: the rest of the frame is not sped up.
        if (rate == nullptr || rate->stepsPerFrame() <= 1 || engine.quitRequested()) break;
    }
}

}  // namespace app
