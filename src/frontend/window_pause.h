#pragma once

#include <SDL.h>

namespace eng {
class Engine;
}

namespace frontend {

// Pauses the game while its window is in the background, unfocused or minimised
// (Engine::setApplicationPaused: game time, sound and frames stop, components hear
// it), and resumes it once the window has its focus back and is not minimised.
// The window counts as focused until it hears otherwise: a display without a
// window manager may never report focus at all.
class WindowPause {
public:
    explicit WindowPause(eng::Engine& engine) : engine_(engine) {}

    // Looks at an event for a change of focus or of minimisation.
    void watch(const SDL_Event& event);
    bool paused() const { return !focused_ || minimized_; }
    // The window is closing: the game runs again for its last frame.
    void resumeForExit();

private:
    // Pauses or resumes the engine when it differs from the window's state.
    void apply(const char* resumeLine);

    eng::Engine& engine_;
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace frontend
