#pragma once

#include <SDL.h>

#include "frontend/recording/window_action.h"

namespace eng {
class Engine;
}

namespace frontend {

class PointerInterceptor;

// The desktop's keys. Esc goes back (eng::UiSystem::back: the topmost panel closes
// through its own close button, and with no panel open the screen's back action
// runs, which asks whether to quit); it is ignored while a full-screen ad shows,
// whose own close button gives up the reward. F11 switches full screen on and off.
class KeyShortcuts {
public:
    KeyShortcuts(eng::Engine& engine, SDL_Window* window, const PointerInterceptor* overlay = nullptr)
        : engine_(engine), window_(window), overlay_(overlay) {}

    // True when the event was one of these keys going down.
    bool handle(const SDL_Event& event);
    // Hears each back the Esc key goes (a recording of the play).
    void setActionListener(WindowActionListener listener) { listener_ = std::move(listener); }

private:
    void toggleFullScreen();

    eng::Engine& engine_;
    SDL_Window* window_;
    const PointerInterceptor* overlay_;
    WindowActionListener listener_;
};

}  // namespace frontend
