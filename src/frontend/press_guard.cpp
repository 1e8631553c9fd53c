/*
 * Checks a press when it lands and again at its release, both on the engine's real clock. An
 * accepted press leaves its button and time behind, which the release compares with the button's
 * latest shownAt and then clears.
 */
#include "frontend/press_guard.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"

namespace frontend {

namespace {

const eng::UiButton* buttonOf(const eng::ObjectRef& object) {
    const eng::SceneObject* o = object.get();
    return o != nullptr ? o->getComponent<eng::UiButton>() : nullptr;
}

}  // namespace

bool PressGuard::refusesPress(glm::vec2 at) {
    const double now = engine_.time().realTime();
    if (now - overlayGoneAt_ < kHoldBack) {
        pressedButton_ = {};
        return true;
    }
    const eng::ObjectRef target = engine_.ui().buttonAt(at);
    if (const eng::UiButton* button = buttonOf(target); button != nullptr && now - button->shownAt() < kHoldBack) {
        // With no button kept, the release of this dropped press cancels nothing.
        pressedButton_ = {};
        return true;
    }
    pressedButton_ = target;
    pressedAt_ = now;
    return false;
}

void PressGuard::beforeRelease() {
    const eng::UiButton* button = buttonOf(pressedButton_);
    // Pressed at 10.0 and shown anew at 10.2, the press is cancelled.
    if (button != nullptr && button->shownAt() > pressedAt_) {
        engine_.ui().cancelPress();
        if (listener_) listener_(WindowAction::CancelPress);
    }
    pressedButton_ = {};
}

void PressGuard::watchOverlay(bool up) {
    // Stamped only on the change from up to down, so later frames don't prolong the hold.
    if (overlayUp_ && !up) overlayGoneAt_ = engine_.time().realTime();
    overlayUp_ = up;
}

}  // namespace frontend
