#pragma once

#ifdef MF_HAVE_FRONTEND

// The window's pointer path over an engine: real SDL mouse events through the
// front end's input router, with or without its press guard, and optionally an ad
// overlay in front as the window has.

#include <memory>
#include <optional>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "frontend/input_router.h"
#include "frontend/press_guard.h"
#include "frontend/viewport.h"

namespace frontend_test {

class WindowPointer {
public:
    // A 540x960 window showing the whole viewport.
    WindowPointer(eng::Engine& engine, bool guarded, frontend::PointerInterceptor* overlay = nullptr)
        : engine_(engine), overlay_(overlay) {
        if (guarded) guard_.emplace(engine);
        router_ = std::make_unique<frontend::InputRouter>(engine.pointer(), overlay, guard_ ? &*guard_ : nullptr);
        router_->setLayout(frontend::Viewport{}, {540, 960}, {540, 960});
    }

    void down(glm::vec2 at) { button(SDL_MOUSEBUTTONDOWN, at); }
    void up(glm::vec2 at) { button(SDL_MOUSEBUTTONUP, at); }
    // Down before one frame, up before the next.
    void tap(glm::vec2 at) {
        down(at);
        frames(1);
        up(at);
        frames(1);
    }
    // Frames as the window runs them: the guard hears whether the overlay is up after each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.runFrame();
            if (guard_ && overlay_ != nullptr) guard_->watchOverlay(overlay_->wantsPointer());
        }
    }

    // The screen centre of an active object's rectangle (a button's middle).
    glm::vec2 centreOf(const char* name) const {
        eng::ObjectRef o = engine_.find(name);
        const eng::UiRect* rect = o ? o->getComponent<eng::UiRect>() : nullptr;
        return rect != nullptr ? rect->screenRect().center() : glm::vec2(-1.0f);
    }

private:
    void button(Uint32 type, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        router_->handle(e);
    }

    eng::Engine& engine_;
    frontend::PointerInterceptor* overlay_;
    std::optional<frontend::PressGuard> guard_;
    std::unique_ptr<frontend::InputRouter> router_;
};

}  // namespace frontend_test

#endif  // MF_HAVE_FRONTEND
