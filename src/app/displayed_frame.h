#pragma once

namespace eng {
class Engine;
}

namespace app {

// One displayed frame of a headless run: one frame of the fixed frame time, or,
// while the scene asks for a fast-forward (eng::StepRate), that many.
void runDisplayedFrame(eng::Engine& engine);

}  // namespace app
