#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

namespace {

// Heroes are modelled in metres for a figure 0.5 wide and 0.9 tall (-0.45..0.45),
// then squeezed into the unit mesh the renderer scales back by MeshRenderer::size.
constexpr glm::vec3 kDesignSize{0.5f, 0.9f, 0.5f};
constexpr float kFeet = -0.45f;

const glm::vec4 kSkin{0.96f, 0.78f, 0.62f, 1};
const glm::vec4 kSteel{0.74f, 0.77f, 0.84f, 1};
const glm::vec4 kBlade{0.90f, 0.93f, 0.98f, 1};
const glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1};
const glm::vec4 kLeather{0.45f, 0.28f, 0.15f, 1};
const glm::vec4 kWood{0.58f, 0.38f, 0.20f, 1};
const glm::vec4 kBoots{0.28f, 0.22f, 0.20f, 1};
const glm::vec4 kBase{0.20f, 0.21f, 0.27f, 1};
const glm::vec4 kDarker{0.68f, 0.68f, 0.68f, 1};  // a darker shade of the hero's colour

struct Designer {
    explicit Designer(Mesh& m) : b(m) { b.push(glm::scale(glm::mat4(1.0f), 1.0f / kDesignSize)); }
    MeshBuilder b;

    // The round stand every hero is placed on, so each one reads as a game piece.
    void stand() {
        b.fixed(kBase).frustum({0, kFeet, 0}, 0.2f, 0.185f, 0.035f, 14);
        b.tinted(kDarker).frustum({0, kFeet + 0.035f, 0}, 0.16f, 0.15f, 0.012f, 14);
    }
    void head(float y, float radius) { b.fixed(kSkin).sphere({0, y, 0}, glm::vec3(radius), 10, 6); }
    void eyes(float y, float radius) {
        const glm::vec4 dark{0.12f, 0.1f, 0.12f, 1};
        for (float side : {-1.0f, 1.0f}) {
            b.fixed(dark).box({side * radius * 0.38f, y, radius * 0.92f}, {0.022f, 0.03f, 0.02f});
        }
    }
};

}  // namespace

// Melee: broad and stocky, steel helmet, a sword in the right hand and a round-topped
// shield on the left arm.
Mesh heroNear() {
    Mesh m;
    Designer d(m);
    MeshBuilder& b = d.b;
    d.stand();
    for (float side : {-1.0f, 1.0f}) b.fixed(kBoots).box({side * 0.075f, kFeet + 0.14f, 0}, {0.11f, 0.2f, 0.13f});
    b.tinted().box({0, -0.12f, 0}, {0.32f, 0.27f, 0.22f});
    b.fixed(kLeather).box({0, -0.23f, 0}, {0.33f, 0.045f, 0.23f});
    b.fixed(kGold).box({0, -0.23f, 0.116f}, {0.05f, 0.04f, 0.01f});
    for (float side : {-1.0f, 1.0f}) {
        b.fixed(kSteel).sphere({side * 0.175f, 0.0f, 0}, glm::vec3(0.075f), 8, 5);
        b.tinted(kDarker).box({side * 0.2f, -0.11f, 0}, {0.085f, 0.19f, 0.1f});
    }
    d.head(0.1f, 0.1f);
    d.eyes(0.11f, 0.1f);
    b.fixed(kSteel).sphere({0, 0.13f, -0.005f}, {0.112f, 0.085f, 0.112f}, 10, 5);
    b.tinted().box({0, 0.225f, -0.01f}, {0.03f, 0.05f, 0.16f});  // crest

    // Sword, raised at the right side and leaning forward.
    b.pushTurn({0.235f, -0.12f, 0.06f}, {1, 0, 0}, 18.0f);
    b.fixed(kLeather).box({0, 0, 0}, {0.035f, 0.08f, 0.035f});
    b.fixed(kGold).box({0, 0.05f, 0}, {0.04f, 0.025f, 0.15f});
    b.fixed(kBlade).box({0, 0.22f, 0}, {0.03f, 0.32f, 0.065f});
    b.fixed(kBlade).pushTurn({0, 0.38f, 0}, {0, 1, 0}, 45.0f);
    b.cone({0, 0, 0}, 0.046f, 0.08f, 4);
    b.pop();
    b.pop();

    // Shield on the left arm, facing forward: a wooden board with a steel rim and boss.
    b.fixed(kSteel).box({-0.17f, -0.1f, 0.135f}, {0.23f, 0.29f, 0.03f});
    b.fixed(kWood).box({-0.17f, -0.1f, 0.145f}, {0.19f, 0.25f, 0.03f});
    b.tinted().box({-0.17f, -0.1f, 0.158f}, {0.05f, 0.25f, 0.012f});
    b.fixed(kSteel).sphere({-0.17f, -0.1f, 0.165f}, glm::vec3(0.035f), 8, 4);
    return m;
}

// Archer: slim, tapered tunic, a pointed cap with a feather, a quiver on the back
// and a tall bow held out at the left.
Mesh heroFar() {
    Mesh m;
    Designer d(m);
    MeshBuilder& b = d.b;
    d.stand();
    for (float side : {-1.0f, 1.0f}) b.fixed(kBoots).box({side * 0.05f, kFeet + 0.15f, 0}, {0.07f, 0.22f, 0.09f});
    b.tinted().frustum({0, -0.27f, 0}, 0.125f, 0.095f, 0.28f, 8);
    b.fixed(kLeather).frustum({0, -0.22f, 0}, 0.118f, 0.116f, 0.03f, 8);
    for (float side : {-1.0f, 1.0f}) b.tinted(kDarker).box({side * 0.125f, -0.09f, 0.01f}, {0.05f, 0.17f, 0.06f});
    d.head(0.09f, 0.085f);
    d.eyes(0.1f, 0.085f);
    b.tinted(kDarker).cone({0, 0.13f, -0.01f}, 0.095f, 0.16f, 8);
    b.fixed({0.95f, 0.25f, 0.2f, 1}).pushTurn({0.05f, 0.2f, -0.03f}, {0, 0, 1}, -35.0f);
    b.box({0, 0, 0}, {0.018f, 0.12f, 0.018f});
    b.pop();

    // Quiver with fletched arrows behind the shoulder.
    b.pushTurn({0.05f, -0.06f, -0.11f}, {0, 0, 1}, -18.0f);
    b.fixed(kLeather).frustum({0, -0.1f, 0}, 0.04f, 0.045f, 0.22f, 6);
    for (float x : {-0.02f, 0.0f, 0.02f}) b.fixed({0.96f, 0.96f, 0.92f, 1}).box({x, 0.15f, 0}, {0.012f, 0.07f, 0.03f});
    b.pop();

    // Bow: a bent stave curving out to the left, its string straight.
    const float stringX = -0.17f, z = 0.08f, halfLength = 0.27f, bulge = 0.1f;
    constexpr int pieces = 7;
    for (int i = 0; i < pieces; ++i) {
        const float t0 = -1.0f + 2.0f * static_cast<float>(i) / pieces;
        const float t1 = -1.0f + 2.0f * static_cast<float>(i + 1) / pieces;
        const glm::vec2 p0(stringX - bulge * (1.0f - t0 * t0), halfLength * t0);
        const glm::vec2 p1(stringX - bulge * (1.0f - t1 * t1), halfLength * t1);
        const glm::vec2 mid = (p0 + p1) * 0.5f;
        const glm::vec2 dir = p1 - p0;
        const float angle = std::atan2(dir.x, dir.y);  // turn from +y toward +x
        b.push(glm::rotate(glm::translate(glm::mat4(1.0f), {mid.x, mid.y - 0.08f, z}), -angle, {0, 0, 1}));
        b.fixed(kWood).box({0, 0, 0}, {0.03f, glm::length(dir) + 0.012f, 0.035f});
        b.pop();
    }
    b.fixed({0.95f, 0.95f, 0.9f, 1}).box({stringX, -0.08f, z}, {0.008f, 2.0f * halfLength, 0.008f});
    b.fixed(kLeather).box({stringX - bulge, -0.08f, z}, {0.04f, 0.05f, 0.045f});
    return m;
}

// Mage: a long flared robe with a gold hem, a white beard, a tall pointed hat with
// a wide brim, and a staff topped by a glowing orb.
Mesh heroPhep() {
    Mesh m;
    Designer d(m);
    MeshBuilder& b = d.b;
    d.stand();
    b.tinted().frustum({0, kFeet + 0.04f, 0}, 0.17f, 0.085f, 0.42f, 10);
    b.fixed(kGold).frustum({0, kFeet + 0.04f, 0}, 0.173f, 0.16f, 0.035f, 10);
    for (float side : {-1.0f, 1.0f}) {
        b.pushTurn({side * 0.11f, -0.08f, 0.02f}, {0, 0, 1}, side * 20.0f);
        b.tinted(kDarker).frustum({0, -0.09f, 0}, 0.045f, 0.035f, 0.17f, 6);
        b.pop();
    }
    d.head(0.04f, 0.085f);
    d.eyes(0.06f, 0.085f);
    b.fixed({0.97f, 0.97f, 0.97f, 1}).pushTurn({0, 0.02f, 0.05f}, {1, 0, 0}, 180.0f);
    b.cone({0, 0, 0}, 0.065f, 0.13f, 8);
    b.pop();
    b.tinted(kDarker).frustum({0, 0.085f, 0}, 0.175f, 0.16f, 0.02f, 12);
    b.tinted().cone({0, 0.1f, 0}, 0.1f, 0.3f, 10);
    b.fixed(kGold).frustum({0, 0.1f, 0}, 0.102f, 0.092f, 0.03f, 10);
    b.fixed(kGold).sphere({0.0f, 0.2f, 0.07f}, glm::vec3(0.022f), 6, 3);

    // Staff in the right hand with a glowing orb.
    b.fixed(kWood).frustum({0.2f, kFeet + 0.05f, 0.05f}, 0.016f, 0.014f, 0.72f, 6);
    b.fixed(kGold).frustum({0.2f, kFeet + 0.74f, 0.05f}, 0.03f, 0.04f, 0.03f, 6);
    b.unlit(true).fixed({0.55f, 0.92f, 1.0f, 1}).sphere({0.2f, kFeet + 0.8f, 0.05f}, glm::vec3(0.05f), 8, 5);
    b.unlit(false);
    return m;
}

}  // namespace frontend::meshes
