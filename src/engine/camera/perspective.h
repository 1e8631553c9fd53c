#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ray.h"

namespace eng {

// Perspective projection from a camera pose onto a pixel viewport (origin top
// left, y down). The camera looks along its +z; its +x shows to the right of the
// screen and its +y up. Screen z is the depth along the view direction in world
// units, negative behind the camera.
struct Perspective {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200.0f;
    glm::vec2 screenSize{540.0f, 960.0f};

    glm::vec3 worldToScreen(const glm::vec3& world) const;
    glm::vec3 screenToWorld(const glm::vec3& screenWithDepth) const;
    // From the camera position through the screen point, unit direction.
    Ray screenPointToRay(glm::vec2 screen) const;

    // World to the camera's frame (+z forward).
    glm::mat4 view() const;
    // Camera frame to clip space: x right and y up in [-1, 1], z in [-1, 1] from
    // near to far, w the depth.
    glm::mat4 projection() const;
    glm::mat4 viewProjection() const { return projection() * view(); }

    float aspect() const;
    // tan of half the vertical field of view.
    float tanHalfFov() const;
};

}  // namespace eng
