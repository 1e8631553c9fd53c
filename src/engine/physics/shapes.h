#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/ray.h"

namespace eng {

// Axis-aligned world box, used as a cheap first test and for debug drawing.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

// A collider's volume in world space: an oriented box or a sphere.
struct ColliderShape {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};         // box: columns are the box's unit x, y, z in world space
    glm::vec3 halfExtents{0.0f};  // box: half the size along each of its axes
    float radius = 0.0f;          // sphere

    static ColliderShape box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents);
    static ColliderShape sphere(const glm::vec3& center, float radius);

    Bounds bounds() const;
    // The point of the volume nearest to p (p itself when inside).
    glm::vec3 closestPoint(const glm::vec3& p) const;
};

// Exact tests; touching counts as overlapping.
bool overlaps(const ColliderShape& a, const ColliderShape& b);
bool overlapsSphereSphere(const ColliderShape& a, const ColliderShape& b);
bool overlapsSphereBox(const ColliderShape& sphere, const ColliderShape& box);
// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool overlapsBoxBox(const ColliderShape& a, const ColliderShape& b);

// Distance along a unit-direction ray to where it enters the volume, within
// [0, maxDistance]; 0 when the ray starts inside.
std::optional<float> raycastShape(const ColliderShape& shape, const Ray& ray, float maxDistance);

}  // namespace eng
