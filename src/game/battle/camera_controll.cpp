#include "game/battle/camera_controll.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace game {

// Our physics bodies never turn, so there is no body rotation to hold still.
void CameraControll::start() {
    const glm::vec3 angles = object().eulerAngles();
    x_ = angles.y;
    y_ = angles.x;
}

void CameraControll::update() {
    const float wheel = scroll_;
    scroll_ = 0.0f;
    const eng::SceneObject* t = target.get();
    if (t == nullptr || !cam) return;

    distance =
        std::clamp(distance - wheel * distance, static_cast<float>(minDistance), static_cast<float>(maxDistance));

    const eng::Pointer& pointer = engine().pointer();
    if (pointer.held()) {
        const glm::vec2 p = pointer.position();
        if (tracking_) {
            const glm::vec2 moved = (p - lastPointer_) / kPixelsPerAxisUnit;
            const float mouseX = moved.x;
            const float mouseY = -moved.y;  // screen y grows downward, the axis upward
            x_ += mouseX * xSpeed_ * 0.02f;
            y_ -= mouseY * ySpeed_ * 0.02f;
        }
        lastPointer_ = p;
        tracking_ = true;
    } else {
        tracking_ = false;
    }
    if (y_ < -360.0f) y_ += 360.0f;
    if (y_ > 360.0f) y_ -= 360.0f;
    y_ = std::clamp(y_, static_cast<float>(yMinLimit_), static_cast<float>(yMaxLimit_));

    const glm::quat rotation = eng::eulerToQuat({y_, x_, 0.0f});
    // Behind the target at `distance`, turned by the orbit: the camera circles the
    // target wherever it stands.
    const glm::vec3 wanted = t->position() + rotation * glm::vec3(0.0f, 0.0f, -distance);
    const float step =
        std::clamp(static_cast<float>(engine().time().deltaTime()) * static_cast<float>(cameraSpeed), 0.0f, 1.0f);
    eng::SceneObject& self = object();
    self.setPosition(glm::mix(self.position(), wanted, step));
    self.setRotation(rotation);
}

}  // namespace game
