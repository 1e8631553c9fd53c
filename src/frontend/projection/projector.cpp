/*
 * Holds the camera numbers behind the pixel mapping and the two polygon cuts. Both cuts walk the
 * edges in order, keep inside corners and add a point at each crossing, so winding survives and a
 * polygon wholly outside returns 0.
 */
#include "frontend/projection/projector.h"

#include <algorithm>

namespace frontend {

// The floors keep size and near depth above zero. A height of 600 with tanHalfFov 0.5 gives a
// focal length of 600 pixels.
ViewProjector::ViewProjector(const eng::Perspective& p)
    : view_(p.view()),
      position_(p.position),
      size_(glm::max(p.screenSize, glm::vec2(1.0f))),
      center_(size_ * 0.5f),
      focal_(size_.y * 0.5f / p.tanHalfFov()),
      near_(std::max(p.nearClip, 1e-3f)) {}

int ViewProjector::clipNear(const glm::vec3* in, int n, glm::vec3* out) const {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const glm::vec3& a = in[i];
        const glm::vec3& b = in[(i + 1) % n];
        const bool aIn = a.z >= near_, bIn = b.z >= near_;
        if (aIn) out[count++] = a;
        if (aIn != bIn) {
            // The ends lie on opposite sides, so the divisor isn't zero: from z 1 to 3 with near
            // 2, t is 0.5.
            const float t = (near_ - a.z) / (b.z - a.z);
            out[count++] = a + (b - a) * t;
        }
    }
    return count;
}

namespace {

// One Sutherland-Hodgman pass against the line axis[k] = bound, keeping the side
// where sign * (p[k] - bound) >= 0.
int clipEdge(const glm::vec2* in, int n, glm::vec2* out, int axis, float bound, float sign) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const glm::vec2& a = in[i];
        const glm::vec2& b = in[(i + 1) % n];
        const float da = sign * (a[axis] - bound), db = sign * (b[axis] - bound);
        if (da >= 0.0f) out[count++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out[count++] = a + (b - a) * (da / (da - db));
    }
    return count;
}

}  // namespace

int clipToRect(const glm::vec2* in, int n, glm::vec2* out, glm::vec2 min, glm::vec2 max) {
    glm::vec2 a[16], b[16];
    // Each pass adds at most one corner to a convex polygon, so 8 can grow to 12, within the 16
    // held.
    n = std::min(n, 8);
    std::copy(in, in + n, a);
    n = clipEdge(a, n, b, 0, min.x, 1.0f);
    n = clipEdge(b, n, a, 0, max.x, -1.0f);
    n = clipEdge(a, n, b, 1, min.y, 1.0f);
    n = clipEdge(b, n, a, 1, max.y, -1.0f);
    std::copy(a, a + n, out);
    return n;
}

}  // namespace frontend
