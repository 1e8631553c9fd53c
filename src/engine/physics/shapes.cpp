#include "engine/physics/shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

namespace {

// The box test's small fixed loops, written out by the compiler so every index is a
// constant (the same arithmetic in the same order, just no loop bookkeeping).
#define MF_UNROLL3 _Pragma("GCC unroll 3")

// Keeps near-parallel edge pairs from producing a false separating axis.
constexpr float kParallelSlack = 1e-6f;

float dot3(const glm::vec3& a, const glm::vec3& b) { return glm::dot(a, b); }

// Four floats in one register (GCC and Clang vector extensions); comparisons give
// lanes of all ones or zero.
typedef float F4 __attribute__((vector_size(16)));
typedef int32_t I4 __attribute__((vector_size(16)));

// std::abs on each lane: the sign bit cleared.
F4 absV(F4 v) { return std::bit_cast<F4>(std::bit_cast<I4>(v) & 0x7fffffff); }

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
    // Three of the candidate axes at a time in the lanes of a 4-float vector (lane 3
    // held at zero never separates). Each lane does the plain test's arithmetic in
    // the same order, so the answer is the same bit for bit.
    using V = F4;
    const V eaV{a.halfExtents.x, a.halfExtents.y, a.halfExtents.z, 0.0f};
    const V ebV{b.halfExtents.x, b.halfExtents.y, b.halfExtents.z, 0.0f};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float off[3] = {b.center.x - a.center.x, b.center.y - a.center.y, b.center.z - a.center.z};
    // Component k of every axis of a (or b): aK[k][i] = a's axis i, component k.
    V aK[3];
    V bK[3];
    MF_UNROLL3 for (int k = 0; k < 3; ++k) {
        aK[k] = V{a.axes[0][k], a.axes[1][k], a.axes[2][k], 0.0f};
        bK[k] = V{b.axes[0][k], b.axes[1][k], b.axes[2][k], 0.0f};
    }
    // row[i][j] = a's axis i along b's axis j; absCol[j][i] = absRow[i][j]; t[i] = b's centre in a's frame.
    V row[3];
    V absRow[3];
    MF_UNROLL3 for (int i = 0; i < 3; ++i) {
        row[i] = a.axes[i][0] * bK[0] + a.axes[i][1] * bK[1] + a.axes[i][2] * bK[2];
        absRow[i] = absV(row[i]) + kParallelSlack;
    }
    const V low = __builtin_shufflevector(absRow[0], absRow[1], 0, 4, 1, 5);
    const V high = __builtin_shufflevector(absRow[0], absRow[1], 2, 6, 3, 7);
    const V absCol[3] = {__builtin_shufflevector(low, absRow[2], 0, 1, 4, 7),
                         __builtin_shufflevector(low, absRow[2], 2, 3, 5, 7),
                         __builtin_shufflevector(high, absRow[2], 0, 1, 6, 7)};
    const V tV = off[0] * aK[0] + off[1] * aK[1] + off[2] * aK[2];
    const float t[3] = {tV[0], tV[1], tV[2]};

    // a's face normals (lane i), then b's (lane j).
    I4 apart = absV(tV) > eaV + (ebV[0] * absCol[0] + ebV[1] * absCol[1] + ebV[2] * absCol[2]);
    const V ra = ea[0] * absRow[0] + ea[1] * absRow[1] + ea[2] * absRow[2];
    apart |= absV(t[0] * row[0] + t[1] * row[1] + t[2] * row[2]) > ra + ebV;
    // Edge-edge, a's axis i crossed with b's axis j in lane j: b's extents and a's
    // row i taken at j+1 and j+2.
    const V eb1 = __builtin_shufflevector(ebV, ebV, 1, 2, 0, 3);
    const V eb2 = __builtin_shufflevector(ebV, ebV, 2, 0, 1, 3);
    MF_UNROLL3 for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        const V raE = ea[i1] * absRow[i2] + ea[i2] * absRow[i1];
        const V rowJ1 = __builtin_shufflevector(absRow[i], absRow[i], 1, 2, 0, 3);
        const V rowJ2 = __builtin_shufflevector(absRow[i], absRow[i], 2, 0, 1, 3);
        const V rbE = eb1 * rowJ2 + eb2 * rowJ1;
        apart |= absV(t[i2] * row[i1] - t[i1] * row[i2]) > raE + rbE;
    }
    return (apart[0] | apart[1] | apart[2]) == 0;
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
