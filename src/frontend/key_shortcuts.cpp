/*
 * Acts on key presses: Escape goes back in the engine's UI and then tells the listener, F11
 * switches desktop full screen. Auto-repeats are passed over, so holding a key acts once.
 */
#include "frontend/key_shortcuts.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui_system.h"
#include "frontend/input_router.h"

namespace frontend {

bool KeyShortcuts::handle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat != 0) return false;
    switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
            // While the overlay wants the pointer, Escape does nothing but still counts as
            // handled.
            if (overlay_ == nullptr || !overlay_->wantsPointer()) {
                engine_.ui().back();
                if (listener_) listener_(WindowAction::Back);
            }
            return true;
        case SDLK_F11:
            toggleFullScreen();
            return true;
        default:
            return false;
    }
}

void KeyShortcuts::toggleFullScreen() {
    if (window_ == nullptr) return;
    // SDL's desktop full-screen flag includes this bit, so one test covers both full-screen modes.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine_.log().info(std::string("frontend: cannot switch full screen: ") + SDL_GetError());
    }
}

}  // namespace frontend
