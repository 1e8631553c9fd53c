/*
 * Turns a placed mesh into flat-coloured screen triangles, appended to the caller's list. Points
 * go to world space for facing and light, and to camera space for cutting and projection. Each
 * surviving face is cut at the near plane, divided by depth, cut to the guarded viewport and split
 * into a fan. The point buffers are reused between calls, so one projector can't serve two threads
 * at once.
 */
#include "frontend/projection/mesh_projection.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "frontend/draw/painter_2d.h"

namespace frontend {

namespace {

// Light from above, a little from the left and from the camera's side.
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.6f));
// A face square to the light gets 0.46 + 0.58 = 1.04, slightly above its own colour; one turned
// away keeps 0.46.
constexpr float kAmbient = 0.46f;
constexpr float kDiffuse = 0.58f;
constexpr float kGuard = 2.0f;  // pixels kept around the viewport when cutting triangles

// m * (p, 1) with glm's own order of sums, so every corner lands where glm puts it,
// without the call glm makes of it.
inline glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p) {
    return {(m[0][0] * p.x + m[1][0] * p.y) + (m[2][0] * p.z + m[3][0]),
            (m[0][1] * p.x + m[1][1] * p.y) + (m[2][1] * p.z + m[3][1]),
            (m[0][2] * p.x + m[1][2] * p.y) + (m[2][2] * p.z + m[3][2])};
}

inline bool inside(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace

void MeshProjector::setView(const ViewProjector& view) {
    view_ = view;
    clipMin_ = glm::vec2(-kGuard);
    clipMax_ = view.viewportSize() + glm::vec2(kGuard);
}

void MeshProjector::addTriangle(const glm::vec3 cam[3], glm::vec4 color, Layer layer,
                                std::vector<ScreenTri>& out) const {
    const float nearZ = view_.nearDepth();
    glm::vec3 clipped[4];
    const glm::vec3* front = cam;
    int n = 3;
    // Wholly in front of the near plane (the usual case) is kept as it is.
    if (!(cam[0].z >= nearZ && cam[1].z >= nearZ && cam[2].z >= nearZ)) {
        // This must precede toScreen, which divides by z: a corner at or behind the camera would
        // land at infinity or mirrored.
        n = view_.clipNear(cam, 3, clipped);
        if (n < 3) return;
        front = clipped;
    }
    glm::vec2 screen[4];
    float depth = 0.0f;
    bool allInside = true;
    for (int i = 0; i < n; ++i) {
        screen[i] = view_.toScreen(front[i]);
        // One bad corner would make SDL refuse the whole batch.
        if (!std::isfinite(screen[i].x) || !std::isfinite(screen[i].y)) return;
        depth += front[i].z;
        allInside = allInside && inside(screen[i], clipMin_, clipMax_);
    }
    // The mean is taken before the viewport cut, so all pieces of one face share a depth wherever
    // the screen edge falls.
    depth /= static_cast<float>(n);
    glm::vec2 cut[12];
    int m = n;
    const glm::vec2* poly = screen;
    if (!allInside) {
        m = clipToRect(screen, n, cut, clipMin_, clipMax_);
        if (m < 3) return;
        poly = cut;
    }
    const SDL_Color c = toSdlColor(color);
    // A fan around corner 0 suits the convex outline: five corners give three triangles.
    for (int i = 1; i + 1 < m; ++i) {
        ScreenTri& t = out.emplace_back();
        t.tri = {{{poly[0].x, poly[0].y}, {poly[i].x, poly[i].y}, {poly[i + 1].x, poly[i + 1].y}}, c};
        t.depth = depth;
        t.layer = layer;
    }
}

void MeshProjector::project(const MeshPlacement& placed, std::vector<ScreenTri>& out) {
    const Mesh& mesh = *placed.mesh;
    assert(mesh.corners.size() == mesh.tris.size());
    const glm::mat4& model = placed.model;
    const glm::mat4& viewMatrix = view_.viewMatrix();
    world_.resize(mesh.points.size());
    seen_.resize(mesh.points.size());
    // Each point is transformed once, however many triangles share it.
    for (size_t i = 0; i < mesh.points.size(); ++i) {
        world_[i] = transformPoint(model, mesh.points[i]);
        seen_[i] = transformPoint(viewMatrix, world_[i]);
    }
    // A mirrored placement turns every triangle's winding over.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const glm::vec4 tint = placed.tint;
    const glm::vec3 eye = view_.cameraPosition();
    for (size_t n = 0; n < mesh.tris.size(); ++n) {
        const MeshTri& t = mesh.tris[n];
        const std::array<uint32_t, 3>& k = mesh.corners[n];
        const glm::vec3 w[3] = {world_[k[0]], world_[k[1]], world_[k[2]]};
        glm::vec3 normal = glm::cross(w[1] - w[0], w[2] - w[0]);
        if (mirrored) normal = -normal;
        const float len = glm::length(normal);
        // The length is twice the triangle's area. Written negated, the test also skips NaN before
        // the division.
        if (!(len > 1e-12f)) continue;
        normal /= len;
        const bool facing = glm::dot(normal, eye - w[0]) > 0.0f;
        if (!facing) {
            if (!t.twoSided) continue;
            // The back of a two-sided face is lit by the side the camera sees.
            normal = -normal;
        }
        // Paint other than Tinted keeps its own colour but still fades with the tint's alpha.
        glm::vec4 color = t.paint == Paint::Tinted ? t.color * tint : glm::vec4(glm::vec3(t.color), t.color.a * tint.a);
        if (color.a <= 0.004f) continue;
        if (!t.unlit && !placed.glow) {
            const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, kToLight));
            color = glm::vec4(glm::vec3(color) * light, color.a);
        }
        const glm::vec3 cam[3] = {seen_[k[0]], seen_[k[1]], seen_[k[2]]};
        addTriangle(cam, color, t.layer, out);
    }
}

}  // namespace frontend
