#pragma once

#include <optional>

#include <SDL.h>
#include <glm/glm.hpp>

#include "frontend/viewport.h"

namespace eng {
class Pointer;
}

namespace frontend {

class PressGuard;

// Something drawn over the game that takes the pointer first while it shows (the
// ad overlays). Points are in viewport pixels.
class PointerInterceptor {
public:
    virtual ~PointerInterceptor() = default;
    virtual bool wantsPointer() const = 0;
    virtual void pointerDown(glm::vec2 point) = 0;
    virtual void pointerUp(glm::vec2 point) = 0;
};

// Turns the left mouse button and the first finger on the screen into the
// engine's pointer, in viewport pixels. Positions come from the event fields
// (pushed events do not move SDL's own mouse state). A press outside the
// viewport is ignored; a drag that leaves it is held at its edge. With a press
// guard, a press it refuses is dropped with its moves and its release.
class InputRouter {
public:
    explicit InputRouter(eng::Pointer& pointer, PointerInterceptor* overlay = nullptr, PressGuard* guard = nullptr)
        : pointer_(pointer), overlay_(overlay), guard_(guard) {}

    // Window size in window coordinates and the renderer's output size in pixels.
    void setLayout(const Viewport& viewport, glm::ivec2 windowSize, glm::ivec2 outputSize);
    // True when the event was a mouse button, mouse motion or finger event.
    bool handle(const SDL_Event& event);

private:
    glm::vec2 toViewport(glm::vec2 window) const;
    void down(glm::vec2 window);
    void move(glm::vec2 window);
    void up(glm::vec2 window);

    eng::Pointer& pointer_;
    PointerInterceptor* overlay_;
    PressGuard* guard_;
    Viewport viewport_;
    glm::vec2 windowSize_{540.0f, 960.0f};
    glm::vec2 outputPerWindow_{1.0f};
    bool engineHeld_ = false;   // the engine saw the press and waits for its release
    bool overlayHeld_ = false;  // the overlay took the press
    bool refusedHeld_ = false;  // the guard dropped the press; its release goes nowhere
    std::optional<SDL_FingerID> finger_;
};

}  // namespace frontend
