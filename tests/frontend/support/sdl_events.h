#pragma once

#ifdef MF_HAVE_FRONTEND

// SDL events as a real mouse sends them, for tests that push or route them.

#include <cmath>

#include <SDL.h>
#include <glm/glm.hpp>

namespace frontend_test {

// A left-button press or release at a window pixel (rounded), one click.
inline SDL_Event leftButtonEvent(Uint32 type, glm::vec2 window) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(window.x));
    e.button.y = static_cast<Sint32>(std::lround(window.y));
    return e;
}

}  // namespace frontend_test

#endif  // MF_HAVE_FRONTEND
