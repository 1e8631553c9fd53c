#pragma once

#include <glm/glm.hpp>

#include "engine/camera/perspective.h"
#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace eng {

// Perspective camera looking along its object's forward (+z) onto the engine's
// screen (engine().screenSize(), pixels, origin top left, y down).
class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200.0f;

    // The projection for the camera's current pose and the current screen.
    Perspective perspective() const;

    // x, y in pixels; z the depth along forward in world units (negative behind).
    glm::vec3 worldToScreen(glm::vec3 world) const { return perspective().worldToScreen(world); }
    glm::vec3 screenToWorld(glm::vec3 screenWithDepth) const { return perspective().screenToWorld(screenWithDepth); }
    Ray screenPointToRay(glm::vec2 screen) const { return perspective().screenPointToRay(screen); }
    glm::mat4 viewProjection() const { return perspective().viewProjection(); }

protected:
    // The engine keeps a list of its cameras to pick the main one from.
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
