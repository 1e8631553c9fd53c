/*
 * Tests two flat shapes for shared area. Shapes without area are turned away first, then the pair
 * goes to a circle-circle, circle-quad or quad-quad test. The comparisons against distances and
 * projections are strict, so contact along an edge or at a point is not an overlap.
 */
#include "engine/ui/overlap_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kTiny = 1e-9f;

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace formula: the unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, halved
// to 1. The absolute value makes either winding work.
float quadArea(const std::array<glm::vec2, 4>& c) {
    float twice = 0.0f;
    for (size_t i = 0; i < 4; ++i) twice += cross(c[i], c[(i + 1) % 4]);
    return std::abs(twice) * 0.5f;
}

bool hasArea(const Shape2D& s) {
    // For a circle the radius itself stands in for the area; a negative, infinite or NaN value
    // fails the test below.
    const float area = s.circle ? s.radius : quadArea(s.corners);
    return std::isfinite(area) && area > kTiny;
}

// Separating-axis test over both quads' edge normals (no need to normalise them).
bool quadsOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
    for (const auto* quad : {&a, &b}) {
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 edge = (*quad)[(i + 1) % 4] - (*quad)[i];
            const glm::vec2 axis(-edge.y, edge.x);
            // Two corners that coincide give an edge with no direction. Every projection on it
            // would be 0, which the test below would take for a gap.
            if (glm::dot(axis, axis) < kTiny) continue;
            float minA = std::numeric_limits<float>::max(), maxA = -minA;
            float minB = minA, maxB = -minA;
            for (size_t k = 0; k < 4; ++k) {
                const float pa = glm::dot(axis, a[k]);
                const float pb = glm::dot(axis, b[k]);
                minA = std::min(minA, pa);
                maxA = std::max(maxA, pa);
                minB = std::min(minB, pb);
                maxB = std::max(maxB, pb);
            }
            // One axis with a gap settles it. Spans 0..1 and 1..2 meet at 1 only, and `<=` counts
            // that as apart.
            if (maxA <= minB || maxB <= minA) return false;
        }
    }
    return true;
}

bool insideQuad(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        const float side = cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive |= side > 0.0f;
        anyNegative |= side < 0.0f;
    }
    // The point is outside only when it lies left of one edge and right of another. A point on an
    // edge gives 0, sets neither flag there and can still count as inside.
    return !(anyPositive && anyNegative);
}

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for p (5,4), a (0,0), b (2,0), t is 10/4,
    // cut to 1, and the distance to b is 5. A segment of almost no length is treated as the point
    // a, which avoids dividing by zero.
    const float t = len2 < kTiny ? 0.0f : std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

bool circleQuadOverlap(const Shape2D& circle, const std::array<glm::vec2, 4>& q) {
    // Needed before the edge test: a small circle deep inside a large quad is farther from every
    // edge than its radius.
    if (insideQuad(q, circle.center)) return true;
    for (size_t i = 0; i < 4; ++i) {
        if (distanceToSegment(circle.center, q[i], q[(i + 1) % 4]) < circle.radius) return true;
    }
    return false;
}

}  // namespace

bool overlaps(const Shape2D& a, const Shape2D& b) {
    if (!hasArea(a) || !hasArea(b)) return false;
    if (a.circle && b.circle) {
        const float reach = a.radius + b.radius;
        const glm::vec2 d = a.center - b.center;
        // Squared lengths avoid a square root. Radii 1 and 2 with centres 3 apart give 9 < 9, so
        // they do not overlap.
        return glm::dot(d, d) < reach * reach;
    }
    if (a.circle) return circleQuadOverlap(a, b.corners);
    if (b.circle) return circleQuadOverlap(b, a.corners);
    return quadsOverlap(a.corners, b.corners);
}

}  // namespace eng
