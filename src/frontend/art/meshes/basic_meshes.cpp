#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

namespace {

constexpr int kRoundSegments = 16;

}  // namespace

Mesh box() {
    Mesh m;
    MeshBuilder(m).box({0, 0, 0}, {1, 1, 1});
    return m;
}

Mesh cylinder() {
    Mesh m;
    MeshBuilder(m).frustum({0, -0.5f, 0}, 0.5f, 0.5f, 1.0f, kRoundSegments);
    return m;
}

Mesh cone() {
    Mesh m;
    MeshBuilder(m).cone({0, -0.5f, 0}, 0.5f, 1.0f, kRoundSegments);
    return m;
}

Mesh sphere() {
    Mesh m;
    MeshBuilder(m).sphere({0, 0, 0}, glm::vec3(0.5f), kRoundSegments, 10);
    return m;
}

Mesh capsule() {
    Mesh m;
    MeshBuilder b(m);
    b.frustum({0, -0.25f, 0}, 0.5f, 0.5f, 0.5f, kRoundSegments);
    b.sphere({0, 0.25f, 0}, {0.5f, 0.25f, 0.5f}, kRoundSegments, 8);
    b.sphere({0, -0.25f, 0}, {0.5f, 0.25f, 0.5f}, kRoundSegments, 8);
    return m;
}

Mesh plane() {
    Mesh m;
    MeshBuilder(m).layer(Layer::Ground).flatRect({0, 0, 0}, {1, 1});
    return m;
}

// A tile with a darker rim around a lighter face; the strips never overlap, so
// their order inside the layer does not matter.
Mesh cell() {
    Mesh m;
    MeshBuilder b(m);
    b.layer(Layer::Cell);
    constexpr float rim = 0.09f;  // of the tile's width and depth
    constexpr float in = 0.5f - rim;
    const float top = 0.5f;
    b.tinted({0.78f, 0.78f, 0.78f, 1.0f});
    b.flatPolygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {in, -in}, {-in, -in}}, top);
    b.flatPolygon({{0.5f, -0.5f}, {0.5f, 0.5f}, {in, in}, {in, -in}}, top);
    b.tinted({0.9f, 0.9f, 0.9f, 1.0f});
    b.flatPolygon({{0.5f, 0.5f}, {-0.5f, 0.5f}, {-in, in}, {in, in}}, top);
    b.flatPolygon({{-0.5f, 0.5f}, {-0.5f, -0.5f}, {-in, -in}, {-in, in}}, top);
    b.tinted();
    b.flatRect({0, top, 0}, {2 * in, 2 * in});
    return m;
}

Mesh cellLine() {
    Mesh m;
    MeshBuilder(m).layer(Layer::CellLine).flatRect({0, 0.5f, 0}, {1, 1});
    return m;
}

Mesh boardArea(glm::vec3 size) {
    Mesh m;
    m.sized = true;
    MeshBuilder b(m);
    b.layer(Layer::BoardArea);
    b.tinted();
    b.flatRect({0, size.y * 0.5f, 0}, {size.x, size.z});
    return m;
}

// A raised slab: its top shows as a frame around the play area and its front and
// sides drop below the ground, so the board reads as a platform.
Mesh boardOutline(glm::vec3 size) {
    Mesh m;
    m.sized = true;
    MeshBuilder b(m);
    b.layer(Layer::BoardOutline);
    const float top = size.y * 0.5f;
    constexpr float drop = 0.3f;
    const glm::vec3 h(size.x * 0.5f, 0.0f, size.z * 0.5f);
    b.tinted();
    b.flatRect({0, top, 0}, {size.x, size.z});
    b.tinted({0.62f, 0.62f, 0.62f, 1.0f});
    b.facingTri({-h.x, top, -h.z}, {h.x, top, -h.z}, {h.x, top - drop, -h.z}, {0, 0, -1});
    b.facingTri({-h.x, top, -h.z}, {h.x, top - drop, -h.z}, {-h.x, top - drop, -h.z}, {0, 0, -1});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * h.x;
        b.facingTri({x, top, -h.z}, {x, top, h.z}, {x, top - drop, h.z}, {side, 0, 0});
        b.facingTri({x, top, -h.z}, {x, top - drop, h.z}, {x, top - drop, -h.z}, {side, 0, 0});
    }
    return m;
}

}  // namespace frontend::meshes
