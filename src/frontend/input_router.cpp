/*
 * Turns SDL mouse and finger events into presses, moves and releases in viewport pixels, and gives
 * each accepted press to one taker: the overlay, the guard's refusal or the engine's pointer.
 * handle() brings positions to window coordinates, down() sets one held flag, and move() and up()
 * follow it until the release clears it. setLayout() supplies the scaling they use, so it has to
 * be called again when the window or viewport changes.
 */
#include "frontend/input_router.h"

#include "engine/input/pointer.h"
#include "frontend/press_guard.h"

namespace frontend {

void InputRouter::setLayout(const Viewport& viewport, glm::ivec2 windowSize, glm::ivec2 outputSize) {
    viewport_ = viewport;
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    // The lower bound of 1 above keeps this from dividing by zero. A 540 x 960 window with a 1080
    // x 1920 output gives 2, so window point (100, 50) is output pixel (200, 100).
    outputPerWindow_ = glm::max(glm::vec2(outputSize), glm::vec2(1.0f)) / windowSize_;
}

glm::vec2 InputRouter::toViewport(glm::vec2 window) const { return viewport_.toViewport(window * outputPerWindow_); }

void InputRouter::down(glm::vec2 window) {
    const glm::vec2 p = toViewport(window);
    // A press during a held one is dropped, so at most one of the three flags is set.
    if (!viewport_.contains(p) || engineHeld_ || overlayHeld_ || refusedHeld_) return;
    if (overlay_ != nullptr && overlay_->wantsPointer()) {
        overlayHeld_ = true;
        overlay_->pointerDown(p);
        return;
    }
    if (guard_ != nullptr && guard_->refusesPress(p)) {
        refusedHeld_ = true;
        return;
    }
    engineHeld_ = true;
    pointer_.feedDown(p);
}

void InputRouter::move(glm::vec2 window) {
    if (overlayHeld_ || refusedHeld_) return;
    const glm::vec2 p = viewport_.clamp(toViewport(window));
    // With nothing held this is hovering, which the engine does not see while the overlay wants
    // the pointer; a press the engine holds keeps its moves even then.
    if (engineHeld_ || overlay_ == nullptr || !overlay_->wantsPointer()) pointer_.feedMove(p);
}

void InputRouter::up(glm::vec2 window) {
    const glm::vec2 p = viewport_.clamp(toViewport(window));
    // A release whose press was refused or began outside the viewport finds neither flag below set
    // and reaches nobody.
    refusedHeld_ = false;
    if (overlayHeld_) {
        overlayHeld_ = false;
        if (overlay_ != nullptr) overlay_->pointerUp(p);
    }
    if (engineHeld_) {
        // A press that began on the game ends there, even when an overlay came up meanwhile.
        engineHeld_ = false;
        if (guard_ != nullptr) guard_->beforeRelease();
        pointer_.feedUp(p);
    }
}

bool InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events below handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                down({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            } else {
                up({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            return true;
        case SDL_MOUSEMOTION:
            // Mouse motion is left out while a finger is down, so the two cannot pull the pointer
            // between them.
            if (e.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: (0.5, 0.25) in 540 x 960 is
            // (270, 240).
            const glm::vec2 window = glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize_;
            if (e.type == SDL_FINGERDOWN) {
                if (finger_) return true;  // only the first finger counts
                // Remembered even if down() drops the press, so a second finger cannot start one
                // until this finger lifts.
                finger_ = e.tfinger.fingerId;
                down(window);
            } else if (finger_ && *finger_ == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    move(window);
                } else {
                    finger_.reset();
                    up(window);
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace frontend
