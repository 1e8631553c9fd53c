#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

namespace {

// Bosses and the coin chest are modelled in metres for their usual size, then
// squeezed into the unit mesh (as the heroes are). Feet on y = -h/2, facing +z.
struct Sculpt {
    Sculpt(Mesh& m, glm::vec3 designSize) : b(m), half(designSize * 0.5f) {
        b.push(glm::scale(glm::mat4(1.0f), 1.0f / designSize));
    }
    MeshBuilder b;
    glm::vec3 half;
    float feet() const { return -half.y; }
};

const glm::vec4 kBone{0.96f, 0.94f, 0.86f, 1};
const glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1};
const glm::vec4 kDarkWood{0.38f, 0.24f, 0.13f, 1};
const glm::vec4 kDark{0.15f, 0.12f, 0.14f, 1};
const glm::vec4 kShade{0.7f, 0.7f, 0.7f, 1};  // a darker shade of the tint

void eyes(MeshBuilder& b, glm::vec3 at, float apart, float size, glm::vec4 glow) {
    b.unlit(true);
    for (float side : {-1.0f, 1.0f})
        b.fixed(glow).box(at + glm::vec3(side * apart, 0, 0), glm::vec3(size, size * 0.8f, size * 0.5f));
    b.unlit(false);
}

}  // namespace

// Ogre: a big belly, tusks, small ears and a spiked wooden club.
Mesh bossOgre() {
    Mesh m;
    Sculpt s(m, {1.4f, 1.6f, 1.4f});
    MeshBuilder& b = s.b;
    const float f = s.feet();
    for (float side : {-1.0f, 1.0f}) {
        b.tinted(kShade).frustum({side * 0.22f, f, 0}, 0.17f, 0.15f, 0.45f, 8);
        b.fixed(kDark).box({side * 0.22f, f + 0.04f, 0.06f}, {0.3f, 0.08f, 0.38f});
    }
    b.tinted().sphere({0, f + 0.78f, 0}, {0.5f, 0.45f, 0.44f}, 12, 7);
    b.fixed(kDarkWood).frustum({0, f + 0.4f, 0}, 0.47f, 0.45f, 0.16f, 12);
    b.tinted().sphere({0, f + 1.28f, 0.05f}, glm::vec3(0.24f), 10, 6);
    eyes(b, {0, f + 1.34f, 0.26f}, 0.09f, 0.06f, {1.0f, 0.85f, 0.2f, 1});
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kBone).cone({side * 0.1f, f + 1.16f, 0.24f}, 0.04f, 0.14f, 6);
        b.tinted(kShade).sphere({side * 0.25f, f + 1.32f, 0.0f}, {0.05f, 0.09f, 0.06f}, 6, 4);
        // Arms hanging wide.
        b.pushTurn({side * 0.55f, f + 0.95f, 0.05f}, {0, 0, 1}, side * 20.0f);
        b.tinted().frustum({0, -0.45f, 0}, 0.12f, 0.15f, 0.5f, 8);
        b.tinted(kShade).sphere({0, -0.5f, 0}, glm::vec3(0.14f), 8, 5);
        b.pop();
    }
    // The club, raised in the right hand.
    b.pushTurn({0.66f, f + 0.5f, 0.18f}, {1, 0, 0}, 25.0f);
    b.fixed(kWood).frustum({0, 0, 0}, 0.06f, 0.17f, 0.95f, 8);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
        b.fixed(kBone).pushTurn({std::cos(a) * 0.14f, 0.75f, std::sin(a) * 0.14f}, {-std::sin(a), 0, std::cos(a)},
                                -90.0f);
        b.cone({0, 0, 0}, 0.035f, 0.12f, 4);
        b.pop();
    }
    b.pop();
    return m;
}

// Golem: stacked stone blocks, mossy shoulders, huge fists and a glowing core.
Mesh bossGolem() {
    Mesh m;
    Sculpt s(m, {1.5f, 1.6f, 1.5f});
    MeshBuilder& b = s.b;
    const float f = s.feet();
    const glm::vec4 moss{0.36f, 0.6f, 0.3f, 1}, glow{0.45f, 0.95f, 1.0f, 1};
    for (float side : {-1.0f, 1.0f}) b.tinted(kShade).box({side * 0.26f, f + 0.22f, 0}, {0.3f, 0.44f, 0.36f});
    b.tinted().box({0, f + 0.62f, 0}, {0.7f, 0.4f, 0.5f});
    b.pushAt({0, f + 1.02f, 0}, 8.0f);
    b.tinted().box({0, 0, 0}, {0.9f, 0.44f, 0.58f});
    b.pop();
    b.unlit(true).fixed(glow).box({0, f + 0.98f, 0.3f}, {0.16f, 0.16f, 0.04f});
    b.unlit(false);
    b.tinted(kShade).box({0, f + 1.38f, 0.04f}, {0.34f, 0.28f, 0.32f});
    eyes(b, {0, f + 1.4f, 0.2f}, 0.08f, 0.06f, glow);
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(moss).box({side * 0.42f, f + 1.26f, 0}, {0.34f, 0.07f, 0.5f});
        b.tinted().box({side * 0.62f, f + 0.92f, 0.02f}, {0.22f, 0.46f, 0.26f});
        b.tinted(kShade).box({side * 0.64f, f + 0.52f, 0.06f}, {0.34f, 0.3f, 0.34f});
    }
    return m;
}

// Demon: a lean red body with horns, bat wings, claws and a long tail behind.
Mesh bossDemon() {
    Mesh m;
    Sculpt s(m, {1.3f, 1.6f, 1.3f});
    MeshBuilder& b = s.b;
    const float f = s.feet();
    const glm::vec4 wing{0.22f, 0.1f, 0.14f, 1}, glow{1.0f, 0.9f, 0.25f, 1};
    for (float side : {-1.0f, 1.0f}) {
        b.tinted(kShade).frustum({side * 0.16f, f, 0}, 0.09f, 0.12f, 0.5f, 7);
        b.fixed(kDark).cone({side * 0.16f, f, 0.1f}, 0.08f, 0.12f, 5);
    }
    b.tinted().frustum({0, f + 0.48f, 0}, 0.24f, 0.36f, 0.6f, 10);
    b.tinted().sphere({0, f + 1.22f, 0.03f}, {0.21f, 0.22f, 0.2f}, 10, 6);
    eyes(b, {0, f + 1.25f, 0.19f}, 0.08f, 0.06f, glow);
    for (float side : {-1.0f, 1.0f}) {
        // Horns curving up and out.
        b.fixed(kBone).pushTurn({side * 0.13f, f + 1.36f, 0}, {0, 0, 1}, -side * 30.0f);
        b.cone({0, 0, 0}, 0.06f, 0.26f, 6);
        b.pop();
        // Wings: thin dark sails from the shoulders.
        b.fixed(wing).twoSided(true);
        const glm::vec3 root{side * 0.2f, f + 1.02f, -0.15f};
        b.facingTri(root, root + glm::vec3(side * 0.75f, 0.35f, -0.2f), root + glm::vec3(side * 0.6f, -0.45f, -0.15f),
                    {0, 0, 1});
        b.facingTri(root, root + glm::vec3(side * 0.6f, -0.45f, -0.15f), root + glm::vec3(side * 0.2f, -0.55f, -0.1f),
                    {0, 0, 1});
        b.twoSided(false);
        // Arms reaching forward with claws.
        b.pushTurn({side * 0.38f, f + 1.0f, 0.05f}, {1, 0, 0}, 60.0f);
        b.tinted().frustum({0, -0.5f, 0}, 0.07f, 0.1f, 0.5f, 7);
        for (float c : {-0.05f, 0.0f, 0.05f}) b.fixed(kBone).cone({c, -0.52f, 0}, 0.025f, -0.12f, 4);
        b.pop();
    }
    // Tail: a chain of shrinking beads sweeping behind, ending in a spade.
    glm::vec3 at{0, f + 0.55f, -0.25f};
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        b.tinted(kShade).sphere(at, glm::vec3(0.08f - 0.008f * t), 6, 4);
        at += glm::vec3(0.05f * std::sin(t), -0.06f, -0.1f);
    }
    b.fixed(kDark).cone(at + glm::vec3(0, -0.05f, 0), 0.08f, 0.16f, 4);
    return m;
}

// The coin chest: a wooden box with metal bands, a rounded lid and coins spilling on top.
Mesh coinBox() {
    Mesh m;
    Sculpt s(m, {1.0f, 1.0f, 1.0f});
    MeshBuilder& b = s.b;
    const float f = s.feet();
    b.fixed(kWood).box({0, f + 0.3f, 0}, {0.9f, 0.6f, 0.62f});
    b.pushTurn({-0.45f, f + 0.6f, 0}, {0, 0, 1}, -90.0f);
    b.fixed(kDarkWood).frustum({0, 0, 0}, 0.31f, 0.31f, 0.9f, 10);
    b.pop();
    for (float x : {-0.3f, 0.3f}) {
        b.tinted().box({x, f + 0.3f, 0}, {0.08f, 0.62f, 0.64f});
        b.pushTurn({x - 0.04f, f + 0.6f, 0}, {0, 0, 1}, -90.0f);
        b.tinted().frustum({0, 0, 0}, 0.325f, 0.325f, 0.08f, 10);
        b.pop();
    }
    b.tinted().box({0, f + 0.55f, 0.32f}, {0.14f, 0.18f, 0.04f});
    b.fixed(kDark).box({0, f + 0.53f, 0.345f}, {0.04f, 0.07f, 0.02f});
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.3f;
        b.tinted({1.1f, 1.05f, 0.8f, 1})
            .frustum({0.25f * std::cos(a), f + 0.86f + 0.03f * static_cast<float>(i % 2), 0.15f * std::sin(a)}, 0.09f,
                     0.09f, 0.025f, 8);
    }
    return m;
}

}  // namespace frontend::meshes
