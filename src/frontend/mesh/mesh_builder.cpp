/*
 * Builds a mesh from simple shapes. Each shape works out its corners in local space and passes
 * them to solidTri() or facingTri(), which place them with the top of the transform stack, drop
 * collapsed triangles, settle the winding and call emit(). emit() stamps the current colour,
 * paint, layer and flags on the triangle; these stay in force until changed, so they must be set
 * before the shape is added.
 */
#include "frontend/mesh/mesh_builder.h"

#include <cassert>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

namespace {

// Compared with the squared length of a cross product, which is four times the squared area:
// triangles under about 5e-7 in area, measured after placing, are dropped.
constexpr float kMinArea = 1e-12f;

// Angle 0 lies on +x and a quarter turn on +z.
glm::vec3 onCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

MeshBuilder& MeshBuilder::tinted(glm::vec4 color) {
    color_ = color;
    paint_ = Paint::Tinted;
    return *this;
}

MeshBuilder& MeshBuilder::fixed(glm::vec4 color) {
    color_ = color;
    paint_ = Paint::Fixed;
    return *this;
}

MeshBuilder& MeshBuilder::layer(Layer layer) {
    layer_ = layer;
    return *this;
}

MeshBuilder& MeshBuilder::unlit(bool on) {
    unlit_ = on;
    return *this;
}

MeshBuilder& MeshBuilder::twoSided(bool on) {
    twoSided_ = on;
    return *this;
}

void MeshBuilder::push(const glm::mat4& transform) {
    // Each entry is the whole product down to the bottom of the stack, so placing a point needs
    // only the top one. The newest transform acts on the point first, the outer ones after it.
    stack_.push_back(stack_.empty() ? transform : stack_.back() * transform);
}

void MeshBuilder::pop() {
    // Every pop needs a push before it.
    assert(!stack_.empty());
    stack_.pop_back();
}

void MeshBuilder::pushAt(glm::vec3 position, float yawDegrees) {
    // The point is turned about the local origin first and moved afterwards: with position (2, 0,
    // 0) and a yaw of 90, the point (1, 0, 0) lands on (2, 0, -1).
    push(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

void MeshBuilder::pushTurn(glm::vec3 position, glm::vec3 axis, float degrees) {
    push(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(degrees), axis));
}

glm::vec3 MeshBuilder::place(glm::vec3 p) const {
    return stack_.empty() ? p : glm::vec3(stack_.back() * glm::vec4(p, 1.0f));
}

glm::vec3 MeshBuilder::placeDir(glm::vec3 d) const {
    // The zero w keeps the translation out, since a direction has no place. Scale stays in, which
    // does no harm where only the sign of a dot product is used.
    return stack_.empty() ? d : glm::vec3(stack_.back() * glm::vec4(d, 0.0f));
}

void MeshBuilder::emit(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    MeshTri t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.color = color_;
    t.paint = paint_;
    t.layer = layer_;
    t.unlit = unlit_;
    t.twoSided = twoSided_;
    mesh_.tris.push_back(t);
}

void MeshBuilder::solidTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    const glm::vec3 pa = place(a), pb = place(b), pc = place(c), pin = place(inside);
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    if (glm::dot(n, n) < kMinArea) return;  // collapsed at a pole or a tip
    // The normal must point away from the inside point; if it does not, swapping two corners turns
    // it round. As this is tested after placing, a mirroring transform also comes out right. The
    // inside point has to lie behind the triangle's plane, not on it.
    if (glm::dot(n, (pa + pb + pc) / 3.0f - pin) < 0.0f) {
        emit(pa, pc, pb);
    } else {
        emit(pa, pb, pc);
    }
}

void MeshBuilder::facingTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 towards) {
    const glm::vec3 pa = place(a), pb = place(b), pc = place(c);
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    if (glm::dot(n, n) < kMinArea) return;
    // The direction goes through the same transform as the corners, so a flat shape on a tilted
    // stack faces its own tilted up.
    if (glm::dot(n, placeDir(towards)) < 0.0f) {
        emit(pa, pc, pb);
    } else {
        emit(pa, pb, pc);
    }
}

void MeshBuilder::box(glm::vec3 center, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 v[8];
    for (int i = 0; i < 8; ++i) {
        // Corner 5, binary 101, is at +x, -y, +z.
        v[i] = center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    }
    // Faces as corner indices (bit 0 = +x, bit 1 = +y, bit 2 = +z).
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
        // The four indices run round the face, so the cut from the first to the third splits it in
        // two. Their turning sense differs between faces, which solidTri() evens out.
        solidTri(v[f[0]], v[f[1]], v[f[2]], center);
        solidTri(v[f[0]], v[f[2]], v[f[3]], center);
    }
}

void MeshBuilder::frustum(glm::vec3 base, float bottomRadius, float topRadius, float height, int segments) {
    assert(segments >= 3);
    // Halfway up the axis is inside the shape whichever end is the wider, and also when one end is
    // a point.
    const glm::vec3 inside = base + glm::vec3(0.0f, height * 0.5f, 0.0f);
    const glm::vec3 top = base + glm::vec3(0.0f, height, 0.0f);
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const glm::vec3 b0 = base + onCircle(bottomRadius, a0, 0.0f), b1 = base + onCircle(bottomRadius, a1, 0.0f);
        const glm::vec3 t0 = base + onCircle(topRadius, a0, height), t1 = base + onCircle(topRadius, a1, height);
        // With a top radius of 0, t0 and t1 coincide and this triangle is the whole side. With a
        // bottom radius of 0 this one collapses and is dropped, and the next makes the side.
        solidTri(b0, b1, t1, inside);
        if (topRadius > 0.0f) solidTri(b0, t1, t0, inside);
        if (bottomRadius > 0.0f) solidTri(base, b0, b1, inside);
        if (topRadius > 0.0f) solidTri(top, t0, t1, inside);
    }
}

void MeshBuilder::sphere(glm::vec3 center, glm::vec3 radii, int segments, int rings) {
    assert(segments >= 3 && rings >= 2);
    // Ring 0 is the top pole and the last ring the bottom one; separate radii for each axis allow
    // an ellipsoid.
    auto point = [&](int ring, int seg) {
        const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        return center +
               radii * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 p00 = point(r, s), p01 = point(r, s + 1), p10 = point(r + 1, s), p11 = point(r + 1, s + 1);
            // In the first and last rings two corners meet at the pole, so one triangle of each
            // pair collapses: at unit size, 8 segments and 4 rings leave 48 triangles of 64.
            solidTri(p00, p10, p11, center);
            solidTri(p00, p11, p01, center);
        }
    }
}

void MeshBuilder::torus(glm::vec3 center, float ringRadius, float tubeRadius, int segments, int sides) {
    assert(segments >= 3 && sides >= 3);
    auto point = [&](int seg, int side) {
        const float a = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        const float b = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        // Distance from the vertical axis: widest at side angle 0, narrowest half a turn on, in
        // the hole.
        const float r = ringRadius + tubeRadius * std::cos(b);
        return center + glm::vec3(r * std::cos(a), tubeRadius * std::sin(b), r * std::sin(a));
    };
    for (int s = 0; s < segments; ++s) {
        // The tube's axis point between the two rings of this segment.
        const float mid = glm::two_pi<float>() * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
        // The torus's centre cannot serve as the inside point: it lies in the hole, and the faces
        // around the hole would be turned the wrong way.
        const glm::vec3 axis = center + onCircle(ringRadius, mid, 0.0f);
        for (int k = 0; k < sides; ++k) {
            const glm::vec3 p00 = point(s, k), p01 = point(s, k + 1), p10 = point(s + 1, k), p11 = point(s + 1, k + 1);
            solidTri(p00, p10, p11, axis);
            solidTri(p00, p11, p01, axis);
        }
    }
}

void MeshBuilder::flatRect(glm::vec3 center, glm::vec2 sizeXZ) {
    const glm::vec2 h = sizeXZ * 0.5f;
    const glm::vec3 a = center + glm::vec3(-h.x, 0, -h.y), b = center + glm::vec3(h.x, 0, -h.y);
    const glm::vec3 c = center + glm::vec3(h.x, 0, h.y), d = center + glm::vec3(-h.x, 0, h.y);
    facingTri(a, b, c, {0, 1, 0});
    facingTri(a, c, d, {0, 1, 0});
}

void MeshBuilder::flatDisc(glm::vec3 center, float radius, int segments) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        facingTri(center, center + onCircle(radius, step * static_cast<float>(i), 0.0f),
                  center + onCircle(radius, step * static_cast<float>(i + 1), 0.0f), {0, 1, 0});
    }
}

void MeshBuilder::flatRing(glm::vec3 center, float innerRadius, float outerRadius, int segments) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const glm::vec3 i0 = center + onCircle(innerRadius, a0, 0), i1 = center + onCircle(innerRadius, a1, 0);
        const glm::vec3 o0 = center + onCircle(outerRadius, a0, 0), o1 = center + onCircle(outerRadius, a1, 0);
        // Each segment is a quad between the two circles, cut from its inner corner to the
        // opposite outer one.
        facingTri(i0, o0, o1, {0, 1, 0});
        facingTri(i0, o1, i1, {0, 1, 0});
    }
}

void MeshBuilder::flatPolygon(const std::vector<glm::vec2>& outlineXZ, float y) {
    // A fan from the first corner, so the outline should be convex: five corners give three
    // triangles. Adding to i, not subtracting from the unsigned size, makes an empty outline give
    // none.
    for (size_t i = 1; i + 1 < outlineXZ.size(); ++i) {
        facingTri({outlineXZ[0].x, y, outlineXZ[0].y}, {outlineXZ[i].x, y, outlineXZ[i].y},
                  {outlineXZ[i + 1].x, y, outlineXZ[i + 1].y}, {0, 1, 0});
    }
}

// Two four-sided pyramids joined at their widest, 0.3 of the way along: a length of 10 has its
// ring at 3. The length is true only if dir has length 1.
void spike(MeshBuilder& b, glm::vec3 from, glm::vec3 dir, float length, float width) {
    const glm::vec3 tip = from + dir * length;
    const glm::vec3 mid = from + dir * (length * 0.3f);
    glm::vec3 side = glm::cross(dir, glm::vec3(0, 1, 0));
    // For a dir straight up or down the cross product vanishes and could not be normalized, so the
    // x axis stands in.
    if (glm::dot(side, side) < 1e-6f) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side) * width;
    const glm::vec3 up = glm::normalize(glm::cross(side, dir)) * width;
    const glm::vec3 ring[4] = {mid + side, mid + up, mid - side, mid - up};
    for (int i = 0; i < 4; ++i) {
        // The ring's centre lies between both points, so it serves as the inside for either
        // pyramid.
        b.solidTri(from, ring[i], ring[(i + 1) % 4], mid);
        b.solidTri(tip, ring[i], ring[(i + 1) % 4], mid);
    }
}

}  // namespace frontend
