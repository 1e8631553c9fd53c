#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "frontend/mesh/mesh.h"

namespace frontend {

// Builds low-poly meshes from simple parts. Every part takes the current paint,
// layer and placement (a stack of transforms applied to the parts added after).
// Solid parts are convex, so each triangle is wound to face away from the part's
// centre whatever the placement; flat parts face up.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    // --- state for the parts that follow ------------------------------------
    MeshBuilder& tinted(glm::vec4 color = glm::vec4(1.0f));
    MeshBuilder& fixed(glm::vec4 color);
    MeshBuilder& layer(Layer layer);
    MeshBuilder& unlit(bool on);
    MeshBuilder& twoSided(bool on);
    void push(const glm::mat4& transform);
    void pop();
    // Shorthands for push(): move, turn about y (degrees), turn about an axis.
    void pushAt(glm::vec3 position, float yawDegrees = 0.0f);
    void pushTurn(glm::vec3 position, glm::vec3 axis, float degrees);

    // --- solid parts ----------------------------------------------------------
    void box(glm::vec3 center, glm::vec3 size);
    // A cylinder, cone or frustum standing on `base` along +y.
    void frustum(glm::vec3 base, float bottomRadius, float topRadius, float height, int segments);
    void cone(glm::vec3 base, float radius, float height, int segments) {
        frustum(base, radius, 0.0f, height, segments);
    }
    void sphere(glm::vec3 center, glm::vec3 radii, int segments, int rings);
    // A ring of tube around +y through `center`.
    void torus(glm::vec3 center, float ringRadius, float tubeRadius, int segments, int sides);

    // --- flat parts, facing up --------------------------------------------------
    void flatRect(glm::vec3 center, glm::vec2 sizeXZ);
    void flatDisc(glm::vec3 center, float radius, int segments);
    void flatRing(glm::vec3 center, float innerRadius, float outerRadius, int segments);
    // Convex outline in x/z, any winding.
    void flatPolygon(const std::vector<glm::vec2>& outlineXZ, float y);

    // A raw triangle oriented away from `inside` (in part space).
    void solidTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside);
    // A raw triangle facing along `towards` (a direction in part space).
    void facingTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 towards);

private:
    glm::vec3 place(glm::vec3 p) const;
    glm::vec3 placeDir(glm::vec3 d) const;
    void emit(glm::vec3 a, glm::vec3 b, glm::vec3 c);

    Mesh& mesh_;
    glm::vec4 color_{1.0f};
    Paint paint_ = Paint::Tinted;
    Layer layer_ = Layer::Solid;
    bool unlit_ = false;
    bool twoSided_ = false;
    std::vector<glm::mat4> stack_;
};

// A slim double pyramid from `from` reaching out along `dir` (rays, sparks, spikes).
void spike(MeshBuilder& b, glm::vec3 from, glm::vec3 dir, float length, float width);

}  // namespace frontend
