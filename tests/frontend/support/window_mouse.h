#pragma once

#ifdef MF_HAVE_FRONTEND

// The mouse as the window feels it: real SDL events pushed into SDL's queue, taken
// out again and handed to the window's own input router, as the window loop does;
// each step then runs one engine frame (front-end tests only).

#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "frontend/input_router.h"
#include "frontend/support/sdl_events.h"
#include "frontend/viewport.h"

namespace frontend_test {

class WindowMouse {
public:
    // A window of this size, letterboxed as the window loop lays it out.
    WindowMouse(eng::Engine& engine, glm::ivec2 window)
        : engine_(engine), router_(engine.pointer()), viewport_(frontend::Viewport::letterbox(window.x, window.y)) {
        router_.setLayout(viewport_, window, window);
        engine_.setScreenSize(viewport_.size());
    }

    const frontend::Viewport& viewport() const { return viewport_; }
    // A point of the game's picture (engine screen pixels) in window pixels.
    glm::vec2 toWindow(glm::vec2 screen) const {
        return screen + glm::vec2(static_cast<float>(viewport_.x), static_cast<float>(viewport_.y));
    }

    // Each takes engine screen pixels and runs one frame.
    void down(glm::vec2 screen) { button(SDL_MOUSEBUTTONDOWN, screen); }
    void move(glm::vec2 screen) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.state = SDL_BUTTON_LMASK;
        const glm::vec2 w = toWindow(screen);
        e.motion.x = static_cast<Sint32>(std::lround(w.x));
        e.motion.y = static_cast<Sint32>(std::lround(w.y));
        deliver(e);
    }
    void up(glm::vec2 screen) { button(SDL_MOUSEBUTTONUP, screen); }
    // From `from` to `to` in `steps` moves, the button held, then `rest` frames still.
    void glide(glm::vec2 from, glm::vec2 to, int steps, int rest) {
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        engine_.runFrames(rest);
    }

private:
    void button(Uint32 type, glm::vec2 screen) {
        SDL_Event e = leftButtonEvent(type, toWindow(screen));
        deliver(e);
    }
    void deliver(SDL_Event& e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event got;
        while (SDL_PollEvent(&got) != 0) router_.handle(got);
        engine_.runFrame();
    }

    eng::Engine& engine_;
    frontend::InputRouter router_;
    frontend::Viewport viewport_;
};

}  // namespace frontend_test

#endif  // MF_HAVE_FRONTEND
