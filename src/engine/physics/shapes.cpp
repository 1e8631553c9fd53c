#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// The box test's small fixed loops, written out by the compiler so every index is a
// constant (the same arithmetic in the same order, just no loop bookkeeping).
#define MF_UNROLL3 _Pragma("GCC unroll 3")

// Keeps near-parallel edge pairs from producing a false separating axis.
constexpr float kParallelSlack = 1e-6f;

float dot3(const glm::vec3& a, const glm::vec3& b) { return glm::dot(a, b); }

}  // namespace

ColliderShape ColliderShape::box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes = axes;
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

ColliderShape ColliderShape::sphere(const glm::vec3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

Bounds ColliderShape::bounds() const {
    glm::vec3 extent(radius);
    if (kind == Kind::Box) {
        const glm::mat3 a = axes;
        extent = glm::abs(a[0]) * halfExtents.x + glm::abs(a[1]) * halfExtents.y + glm::abs(a[2]) * halfExtents.z;
    }
    return Bounds{center - extent, center + extent};
}

glm::vec3 ColliderShape::closestPoint(const glm::vec3& p) const {
    const glm::vec3 d = p - center;
    if (kind == Kind::Sphere) {
        const float len2 = dot3(d, d);
        if (len2 <= radius * radius) return p;
        return center + d * (radius / std::sqrt(len2));
    }
    glm::vec3 q = center;
    for (int i = 0; i < 3; ++i) {
        const float t = std::clamp(dot3(d, axes[i]), -halfExtents[i], halfExtents[i]);
        q += axes[i] * t;
    }
    return q;
}

bool overlapsSphereSphere(const ColliderShape& a, const ColliderShape& b) {
    const glm::vec3 d = b.center - a.center;
    const float r = a.radius + b.radius;
    return dot3(d, d) <= r * r;
}

bool overlapsSphereBox(const ColliderShape& sphere, const ColliderShape& box) {
    const glm::vec3 d = sphere.center - box.closestPoint(sphere.center);
    return dot3(d, d) <= sphere.radius * sphere.radius;
}

bool overlapsBoxBox(const ColliderShape& a, const ColliderShape& b) {
    // Plain arrays: indexing glm vectors by a runtime index goes through a switch.
    float A[3][3], B[3][3];
    MF_UNROLL3 for (int i = 0; i < 3; ++i) {
        MF_UNROLL3 for (int k = 0; k < 3; ++k) {
            A[i][k] = a.axes[i][k];
            B[i][k] = b.axes[i][k];
        }
    }
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    const float offset[3] = {b.center.x - a.center.x, b.center.y - a.center.y, b.center.z - a.center.z};
    auto dot = [](const float* p, const float* q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };

    // r[i][j] = a's axis i expressed along b's axis j; t = b's centre in a's frame.
    float r[3][3];
    float absR[3][3];
    MF_UNROLL3 for (int i = 0; i < 3; ++i) {
        MF_UNROLL3 for (int j = 0; j < 3; ++j) {
            r[i][j] = dot(A[i], B[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
        }
    }
    const float t[3] = {dot(offset, A[0]), dot(offset, A[1]), dot(offset, A[2])};

    MF_UNROLL3 for (int i = 0; i < 3; ++i) {  // a's face normals
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    MF_UNROLL3 for (int j = 0; j < 3; ++j) {  // b's face normals
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    MF_UNROLL3 for (int i = 0; i < 3; ++i) {  // edge-edge: a's axis i crossed with b's axis j
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        MF_UNROLL3 for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool overlaps(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Sphere) {
        return b.kind == Kind::Sphere ? overlapsSphereSphere(a, b) : overlapsSphereBox(a, b);
    }
    return b.kind == Kind::Sphere ? overlapsSphereBox(b, a) : overlapsBoxBox(a, b);
}

std::optional<float> raycastShape(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    float enter = 0.0f;
    if (shape.kind == ColliderShape::Kind::Sphere) {
        const glm::vec3 m = ray.origin - shape.center;
        const float c = dot3(m, m) - shape.radius * shape.radius;
        if (c <= 0.0f) return 0.0f;  // starts inside
        const float b = dot3(m, ray.direction);
        if (b > 0.0f) return std::nullopt;  // outside and pointing away
        const float disc = b * b - c;
        if (disc < 0.0f) return std::nullopt;
        enter = std::max(0.0f, -b - std::sqrt(disc));
    } else {
        // Slabs in the box's own frame.
        const glm::vec3 m = ray.origin - shape.center;
        float tNear = 0.0f;
        float tFar = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            const float o = dot3(m, shape.axes[i]);
            const float d = dot3(ray.direction, shape.axes[i]);
            const float e = shape.halfExtents[i];
            if (std::abs(d) < 1e-12f) {
                if (std::abs(o) > e) return std::nullopt;
                continue;
            }
            float t1 = (-e - o) / d;
            float t2 = (e - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            tNear = std::max(tNear, t1);
            tFar = std::min(tFar, t2);
            if (tNear > tFar) return std::nullopt;
        }
        enter = tNear;
    }
    if (enter > maxDistance) return std::nullopt;
    return enter;
}

}  // namespace eng
