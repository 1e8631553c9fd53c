#pragma once

#include <functional>

namespace eng {
class Engine;
}

namespace frontend {

// Runs the engine for one game step of the window: one frame of the fixed frame time
// or, while the scene asks for a fast-forward (eng::StepRate) and no full-screen ad
// shows, that many, so a fast fight plays exactly the steps of a normal one.
// `afterStep` runs after each frame.
void runDisplayedFrame(eng::Engine& engine, bool adShowing, const std::function<void()>& afterStep = {});

}  // namespace frontend
