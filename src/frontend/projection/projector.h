#pragma once

#include <glm/glm.hpp>

#include "engine/camera/perspective.h"

namespace frontend {

// The main camera's view of the world for drawing: world -> camera space (+z
// forward) -> viewport pixels, with the same numbers as eng::Camera::worldToScreen
// (so what is drawn is what the game picks).
class ViewProjector {
public:
    explicit ViewProjector(const eng::Perspective& perspective);

    glm::vec3 toView(const glm::vec3& world) const { return glm::vec3(view_ * glm::vec4(world, 1.0f)); }
    glm::vec2 toScreen(const glm::vec3& viewPoint) const {
        return {center_.x + viewPoint.x * focal_ / viewPoint.z, center_.y - viewPoint.y * focal_ / viewPoint.z};
    }
    // Pixels per world unit at this depth.
    float pixelsPerUnit(float depth) const { return focal_ / depth; }
    float nearDepth() const { return near_; }
    glm::vec3 cameraPosition() const { return position_; }
    glm::vec2 viewportSize() const { return size_; }
    const glm::mat4& viewMatrix() const { return view_; }
    // The same view: every point lands on the same pixel.
    bool operator==(const ViewProjector& o) const {
        return view_ == o.view_ && position_ == o.position_ && size_ == o.size_ && focal_ == o.focal_ &&
               near_ == o.near_;
    }

    // Cuts a camera-space polygon to the part in front of the near plane. Returns
    // the point count written to `out` (room for n + 1).
    int clipNear(const glm::vec3* in, int n, glm::vec3* out) const;

private:
    glm::mat4 view_;
    glm::vec3 position_;
    glm::vec2 size_;
    glm::vec2 center_;
    float focal_;
    float near_;
};

// Cuts a screen polygon to a rectangle; returns the point count written to `out`
// (room for n + 4).
int clipToRect(const glm::vec2* in, int n, glm::vec2* out, glm::vec2 min, glm::vec2 max);

}  // namespace frontend
