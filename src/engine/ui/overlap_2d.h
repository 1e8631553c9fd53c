#pragma once

#include <array>

#include <glm/glm.hpp>

namespace eng {

// A convex quad (any winding) or a circle in one plane.
struct Shape2D {
    bool circle = false;
    glm::vec2 center{0.0f};
    float radius = 0.0f;
    std::array<glm::vec2, 4> corners{};
};

// True when the two shapes share area; shapes that only touch, or have no area, do not.
bool overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace eng
