#pragma once

#include <functional>

#include <SDL.h>

#include "frontend/pacing/frame_pacer.h"
#include "frontend/viewport.h"

namespace frontend {

class FramePainter;

// Draws and presents the window's frames through a FramePacer: a frame that shows
// nothing new is neither drawn nor presented, and with the software renderer only
// its changed pixels are drawn again. Unpaced (screenshots, off-screen runs) every
// frame is drawn whole and presented, as before.
class PacedPresenter {
public:
    // `clock`: real time in seconds (SDL's ticks unless given).
    PacedPresenter(SDL_Renderer* renderer, FramePainter& painter, bool paced, std::function<double()> clock = {});

    // Draws this frame (or what changed of it) and presents it. `beforePresent` runs
    // after drawing, when something was drawn. True when a frame was presented.
    bool present(const Viewport& viewport, const std::function<void()>& beforePresent = {});
    // The next frame is drawn whole (the window was shown, exposed or resized).
    void invalidate() { pacer_.invalidate(); }
    // Looks at an event for what makes the picture on screen stale.
    void watch(const SDL_Event& event);

    const FramePacer& pacer() const { return pacer_; }

private:
    SDL_Renderer* renderer_;
    FramePainter& painter_;
    bool paced_;
    std::function<double()> clock_;
    FramePacer pacer_;
};

}  // namespace frontend
