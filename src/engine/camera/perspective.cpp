/*
 * Maps points between world space and screen pixels, and builds the view and projection matrices
 * from the same pose and field of view. Points pass through camera space, where z is depth, and
 * normalized coordinates from -1 to 1 with y up.
 */
#include "engine/camera/perspective.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {

constexpr float kMinDepth = 1e-6f;  // keeps points in the camera plane finite

// A zero-sized screen counts as one pixel, which avoids dividing by zero.
glm::vec2 safeScreen(glm::vec2 size) { return glm::max(size, glm::vec2(1.0f)); }

}  // namespace

float Perspective::aspect() const {
    const glm::vec2 s = safeScreen(screenSize);
    return s.x / s.y;
}

float Perspective::tanHalfFov() const {
    const float degrees = std::clamp(fieldOfView, 0.01f, 179.0f);
    return std::tan(glm::radians(degrees) * 0.5f);
}

glm::vec3 Perspective::worldToScreen(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    float depth = local.z;
    // Only the divisor is moved away from zero, keeping its sign; the returned z is the real
    // depth.
    if (std::abs(depth) < kMinDepth) depth = depth < 0.0f ? -kMinDepth : kMinDepth;
    const float t = tanHalfFov();
    const glm::vec2 ndc(local.x / (depth * t * aspect()), local.y / (depth * t));
    const glm::vec2 s = safeScreen(screenSize);
    // On an 800 by 600 screen, ndc (0.5, 0.5) becomes pixel (600, 150).
    return {(ndc.x + 1.0f) * 0.5f * s.x, (1.0f - ndc.y) * 0.5f * s.y, local.z};
}

glm::vec3 Perspective::screenToWorld(const glm::vec3& screenWithDepth) const {
    const glm::vec2 s = safeScreen(screenSize);
    const glm::vec2 ndc(screenWithDepth.x / s.x * 2.0f - 1.0f, 1.0f - screenWithDepth.y / s.y * 2.0f);
    const float t = tanHalfFov();
    const float depth = screenWithDepth.z;
    const glm::vec3 local(ndc.x * t * aspect() * depth, ndc.y * t * depth, depth);
    return position + rotation * local;
}

Ray Perspective::screenPointToRay(glm::vec2 screen) const {
    // Depth 0 would give the camera position itself and leave no direction to normalize.
    const glm::vec3 through = screenToWorld(glm::vec3(screen, 1.0f));
    return Ray{position, glm::normalize(through - position)};
}

glm::mat4 Perspective::view() const {
    return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 Perspective::projection() const {
    const float nearPlane = std::max(nearClip, 1e-4f);
    // Keeps far beyond near, since equal planes would make the projection divide by zero.
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(2.0f * std::atan(tanHalfFov()), aspect(), nearPlane, farPlane);
}

}  // namespace eng
