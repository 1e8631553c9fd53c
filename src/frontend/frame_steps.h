#pragma once

namespace eng {
class Engine;
}

namespace frontend {

// Runs the engine for one displayed frame: one frame of `dt` seconds (the fixed
// frame time when dt < 0), or, while the scene asks for a fast-forward
// (eng::StepRate) and no full-screen ad shows, that many frames of the fixed frame
// time, so a fast fight plays exactly the steps of a normal one.
void runDisplayedFrame(eng::Engine& engine, double dt, bool adShowing);

}  // namespace frontend
