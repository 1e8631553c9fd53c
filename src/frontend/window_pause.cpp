/*
 * Folds SDL window events into two flags, focus and minimisation, and passes the pause they add up
 * to on to the engine, which holds the state that counts.
 */
#include "frontend/window_pause.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace frontend {

void WindowPause::watch(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        default:
            return;
    }
    apply("frontend: the window is back; the game resumes");
}

void WindowPause::resumeForExit() {
    focused_ = true;
    minimized_ = false;
    apply("frontend: the window closes in the background; the game resumes for its last frame");
}

void WindowPause::apply(const char* resumeLine) {
    // Comparing with the engine's own state makes repeats harmless: losing focus and then being
    // minimised pauses and logs once, and regaining focus while still minimised changes nothing.
    if (paused() == engine_.applicationPaused()) return;
    engine_.log().info(paused() ? "frontend: the window is in the background; the game pauses" : resumeLine);
    engine_.setApplicationPaused(paused());
}

}  // namespace frontend
