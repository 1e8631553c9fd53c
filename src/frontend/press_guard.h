#pragma once

#include <glm/glm.hpp>

#include "engine/core/object_ref.h"
#include "frontend/recording/window_action.h"

namespace eng {
class Engine;
}

namespace frontend {

// Keeps taps of the real pointer from landing on something other than what the
// player aimed at: a press on a button that came into sight or changed role
// (eng::UiButton::shownAt) less than kHoldBack ago is dropped, and a press that
// began before its button changed role clicks nothing when it is released. A
// full-screen ad that has just gone away counts as a panel closed over everything.
// Times are the engine's real clock. Scripts click buttons directly and are not held back.
class PressGuard {
public:
    static constexpr double kHoldBack = 0.35;  // seconds

    explicit PressGuard(eng::Engine& engine) : engine_(engine) {}

    // A press at this point (viewport pixels): true when it must be dropped.
    // Otherwise the button under it and the time are kept for the release.
    bool refusesPress(glm::vec2 at);
    // Just before the release of an accepted press is handed on: when its button
    // changed role since the press went down, the engine forgets the press.
    void beforeRelease();
    // Once a frame: whether a full-screen ad is up; presses just after it goes are dropped.
    void watchOverlay(bool up);
    // Hears each press the guard makes the engine forget (a recording of the play).
    void setActionListener(WindowActionListener listener) { listener_ = std::move(listener); }

private:
    eng::Engine& engine_;
    eng::ObjectRef pressedButton_;
    double pressedAt_ = 0.0;
    bool overlayUp_ = false;
    double overlayGoneAt_ = -kHoldBack;
    WindowActionListener listener_;
};

}  // namespace frontend
