#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

namespace {

// Heroes are modelled in metres for a figure 0.5 wide and 0.9 tall (-0.45..0.45),
// then squeezed into the unit mesh the renderer scales back by MeshRenderer::size.
constexpr glm::vec3 kDesignSize{0.5f, 0.9f, 0.5f};
constexpr float kFeet = -0.45f;
constexpr int kTopLevel = 9;

const glm::vec4 kSkin{0.96f, 0.78f, 0.62f, 1};
const glm::vec4 kBlade{0.90f, 0.93f, 0.98f, 1};
const glm::vec4 kGold{1.0f, 0.80f, 0.25f, 1};
const glm::vec4 kLeather{0.45f, 0.28f, 0.15f, 1};
const glm::vec4 kWood{0.58f, 0.38f, 0.20f, 1};
const glm::vec4 kBoots{0.28f, 0.22f, 0.20f, 1};
const glm::vec4 kBase{0.20f, 0.21f, 0.27f, 1};
const glm::vec4 kDarker{0.68f, 0.68f, 0.68f, 1};  // a darker shade of the hero's colour
const glm::vec4 kOwnBase{0.16f, 0.42f, 0.95f, 1};
const glm::vec4 kOwnRing{0.92f, 0.96f, 1.0f, 1};
const glm::vec4 kFoeBase{0.86f, 0.14f, 0.12f, 1};
const glm::vec4 kFoeSpike{0.45f, 0.06f, 0.06f, 1};

// The metal of a level's armour: bronze, silver, gold, then crystal at the top level.
glm::vec4 metalOf(int level) {
    if (level >= kTopLevel) return {0.55f, 0.95f, 1.0f, 1};
    if (level >= 6) return {1.0f, 0.78f, 0.22f, 1};
    if (level >= 3) return {0.86f, 0.89f, 0.96f, 1};
    return {0.88f, 0.58f, 0.32f, 1};
}

struct Designer {
    Designer(Mesh& m, int lv, HeroSide sd) : b(m), level(std::clamp(lv, 0, kTopLevel)), side(sd) {
        b.push(glm::scale(glm::mat4(1.0f), 1.0f / kDesignSize));
    }
    MeshBuilder b;
    int level;
    HeroSide side;

    glm::vec4 metal() const { return metalOf(level); }
    bool glows() const { return level >= kTopLevel; }
    // The weapon's size against level 0's.
    float weaponGrowth() const { return 1.0f + 0.06f * static_cast<float>(level); }

    // Metal parts: crystal glows.
    MeshBuilder& metalPaint() {
        b.unlit(glows());
        return b.fixed(metal());
    }
    void plain() { b.unlit(false); }

    // The stand the hero is placed on: its side's base under it, so each one reads
    // as a game piece of one side or the other.
    void stand() {
        switch (side) {
            case HeroSide::None:
                b.fixed(kBase).frustum({0, kFeet, 0}, 0.2f, 0.185f, 0.035f, 14);
                b.tinted(kDarker).frustum({0, kFeet + 0.035f, 0}, 0.16f, 0.15f, 0.012f, 14);
                break;
            case HeroSide::Own:
                b.fixed(kOwnBase).frustum({0, kFeet, 0}, 0.225f, 0.21f, 0.04f, 18);
                b.fixed(kOwnRing).torus({0, kFeet + 0.042f, 0}, 0.19f, 0.016f, 18, 4);
                b.fixed(kOwnBase).frustum({0, kFeet + 0.04f, 0}, 0.165f, 0.155f, 0.01f, 18);
                break;
            case HeroSide::Foe:
                b.fixed(kFoeBase).frustum({0, kFeet, 0}, 0.2f, 0.185f, 0.04f, 8);
                for (int i = 0; i < 8; ++i) {
                    const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / 8.0f;
                    const glm::vec3 out{std::sin(a), 0.0f, std::cos(a)};
                    b.fixed(kFoeSpike);
                    spike(b, glm::vec3(0, kFeet + 0.02f, 0) + out * 0.17f, out, 0.1f, 0.026f);
                }
                break;
        }
    }
    void head(float y, float radius) { b.fixed(kSkin).sphere({0, y, 0}, glm::vec3(radius), 10, 6); }
    void eyes(float y, float radius) {
        const glm::vec4 dark{0.12f, 0.1f, 0.12f, 1};
        for (float s : {-1.0f, 1.0f})
            b.fixed(dark).box({s * radius * 0.38f, y, radius * 0.92f}, {0.022f, 0.03f, 0.02f});
    }
    // Level 3 on: a cape down the back in a darker shade of the hero's colour.
    void cape(float top, float width) {
        if (level < 3) return;
        b.pushTurn({0, top, -0.1f}, {1, 0, 0}, -8.0f);
        b.tinted(kDarker).box({0, -0.16f, 0}, {width, 0.32f, 0.02f});
        metalPaint().box({0, 0.0f, 0.005f}, {width + 0.02f, 0.03f, 0.03f});
        plain();
        b.pop();
    }
    // The top level: a crown of points above the head.
    void crown(float y, float radius) {
        if (level < kTopLevel) return;
        metalPaint().frustum({0, y, 0}, radius, radius * 1.05f, 0.04f, 10);
        for (int i = 0; i < 5; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
            b.cone({radius * std::sin(a), y + 0.04f, radius * std::cos(a)}, 0.022f, 0.06f, 4);
        }
        b.fixed({1.0f, 0.3f, 0.4f, 1}).sphere({0, y + 0.025f, radius}, glm::vec3(0.018f), 6, 3);
        plain();
    }
};

}  // namespace

// Melee: broad and stocky, a sword in the right hand and a shield on the left arm.
// Level 0 wears a leather cap; level 1 a metal helmet and shoulder guards; level 2
// adds a crest and a breastplate.
static Mesh nearHero(int level, HeroSide side) {
    Mesh m;
    Designer d(m, level, side);
    MeshBuilder& b = d.b;
    const float grow = d.weaponGrowth();
    d.stand();
    for (float s : {-1.0f, 1.0f}) b.fixed(kBoots).box({s * 0.075f, kFeet + 0.14f, 0}, {0.11f, 0.2f, 0.13f});
    b.tinted().box({0, -0.12f, 0}, {0.32f, 0.27f, 0.22f});
    if (d.level >= 2) {
        d.metalPaint().box({0, -0.09f, 0.105f}, {0.26f, 0.18f, 0.03f});
        d.plain();
    }
    b.fixed(kLeather).box({0, -0.23f, 0}, {0.33f, 0.045f, 0.23f});
    b.fixed(kGold).box({0, -0.23f, 0.116f}, {0.05f, 0.04f, 0.01f});
    for (float s : {-1.0f, 1.0f}) {
        if (d.level >= 1) {
            d.metalPaint().sphere({s * 0.175f, 0.0f, 0}, glm::vec3(0.08f), 8, 5);
            d.plain();
        } else {
            b.fixed(kLeather).sphere({s * 0.17f, -0.01f, 0}, glm::vec3(0.06f), 8, 5);
        }
        b.tinted(kDarker).box({s * 0.2f, -0.11f, 0}, {0.085f, 0.19f, 0.1f});
    }
    d.cape(0.02f, 0.26f);
    d.head(0.1f, 0.1f);
    d.eyes(0.11f, 0.1f);
    if (d.level >= 1) {
        d.metalPaint().sphere({0, 0.13f, -0.005f}, {0.112f, 0.085f, 0.112f}, 10, 5);
        d.plain();
    } else {
        b.fixed(kLeather).sphere({0, 0.14f, -0.01f}, {0.105f, 0.06f, 0.105f}, 10, 4);
    }
    if (d.level >= 2) b.tinted().box({0, 0.235f, -0.01f}, {0.035f, 0.07f, 0.19f});  // crest
    d.crown(0.2f, 0.075f);

    // Sword, raised at the right side and leaning forward; longer at each level.
    b.pushTurn({0.235f, -0.12f, 0.06f}, {1, 0, 0}, 18.0f);
    b.fixed(kLeather).box({0, 0, 0}, {0.035f, 0.08f, 0.035f});
    b.fixed(kGold).box({0, 0.05f, 0}, {0.04f + 0.004f * d.level, 0.025f, 0.15f + 0.01f * d.level});
    b.unlit(d.level >= 6).fixed(d.level >= 6 ? glm::mix(kBlade, d.metal(), 0.5f) : kBlade);
    b.box({0, 0.06f + 0.16f * grow, 0}, {0.03f * grow, 0.32f * grow, 0.065f});
    b.pushTurn({0, 0.06f + 0.32f * grow, 0}, {0, 1, 0}, 45.0f);
    b.cone({0, 0, 0}, 0.046f * grow, 0.08f, 4);
    b.pop();
    d.plain();
    b.pop();

    // Shield on the left arm, facing forward: a wooden board with a metal rim and boss.
    d.metalPaint().box({-0.17f, -0.1f, 0.135f}, {0.23f, 0.29f, 0.03f});
    d.plain();
    b.fixed(kWood).box({-0.17f, -0.1f, 0.145f}, {0.19f, 0.25f, 0.03f});
    b.tinted().box({-0.17f, -0.1f, 0.158f}, {0.05f, 0.25f, 0.012f});
    d.metalPaint().sphere({-0.17f, -0.1f, 0.165f}, glm::vec3(0.035f), 8, 4);
    d.plain();
    return m;
}

// Archer: slim, tapered tunic, a pointed cap with a feather, a quiver on the back
// and a tall bow held out at the left. Level 1 adds metal bracers and a collar;
// level 2 a tall plume and a chest strap with a metal badge.
static Mesh farHero(int level, HeroSide side) {
    Mesh m;
    Designer d(m, level, side);
    MeshBuilder& b = d.b;
    const float grow = d.weaponGrowth();
    d.stand();
    for (float s : {-1.0f, 1.0f}) b.fixed(kBoots).box({s * 0.05f, kFeet + 0.15f, 0}, {0.07f, 0.22f, 0.09f});
    b.tinted().frustum({0, -0.27f, 0}, 0.125f, 0.095f, 0.28f, 8);
    b.fixed(kLeather).frustum({0, -0.22f, 0}, 0.118f, 0.116f, 0.03f, 8);
    for (float s : {-1.0f, 1.0f}) {
        b.tinted(kDarker).box({s * 0.125f, -0.09f, 0.01f}, {0.05f, 0.17f, 0.06f});
        if (d.level >= 1) {
            d.metalPaint().box({s * 0.125f, -0.13f, 0.01f}, {0.058f, 0.06f, 0.068f});
            d.plain();
        }
    }
    if (d.level >= 1) {
        d.metalPaint().frustum({0, 0.0f, 0}, 0.11f, 0.07f, 0.03f, 8);
        d.plain();
    }
    if (d.level >= 2) {
        b.pushTurn({0, -0.12f, 0.0f}, {0, 0, 1}, 35.0f);
        b.fixed(kLeather).box({0, 0, 0.1f}, {0.03f, 0.3f, 0.02f});
        b.pop();
        d.metalPaint().sphere({0.03f, -0.1f, 0.112f}, glm::vec3(0.03f), 6, 3);
        d.plain();
    }
    d.cape(0.0f, 0.2f);
    d.head(0.09f, 0.085f);
    d.eyes(0.1f, 0.085f);
    b.tinted(kDarker).cone({0, 0.13f, -0.01f}, 0.095f, 0.16f, 8);
    const float feather = d.level >= 2 ? 0.2f : 0.12f;
    b.fixed({0.95f, 0.25f, 0.2f, 1}).pushTurn({0.05f, 0.2f + (feather - 0.12f) * 0.4f, -0.03f}, {0, 0, 1}, -35.0f);
    b.box({0, 0, 0}, {0.018f + (d.level >= 2 ? 0.01f : 0.0f), feather, 0.018f});
    b.pop();
    d.crown(0.16f, 0.07f);

    // Quiver with fletched arrows behind the shoulder.
    b.pushTurn({0.05f, -0.06f, -0.11f}, {0, 0, 1}, -18.0f);
    b.fixed(kLeather).frustum({0, -0.1f, 0}, 0.04f, 0.045f, 0.22f, 6);
    for (float x : {-0.02f, 0.0f, 0.02f}) b.fixed({0.96f, 0.96f, 0.92f, 1}).box({x, 0.15f, 0}, {0.012f, 0.07f, 0.03f});
    b.pop();

    // Bow: a bent stave curving out to the left, its string straight; taller at each
    // level, its grip and tips of the level's metal.
    const float stringX = -0.17f, z = 0.08f, halfLength = 0.27f * std::min(grow, 1.45f), bulge = 0.1f;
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
        if (d.level >= 1 && (i == 0 || i == pieces - 1)) {
            d.metalPaint().box({0, 0, 0}, {0.034f, glm::length(dir) + 0.012f, 0.04f});
            d.plain();
        } else {
            b.fixed(kWood).box({0, 0, 0}, {0.03f, glm::length(dir) + 0.012f, 0.035f});
        }
        b.pop();
    }
    b.unlit(d.level >= 6).fixed(d.level >= 6 ? d.metal() : glm::vec4{0.95f, 0.95f, 0.9f, 1});
    b.box({stringX, -0.08f, z}, {0.008f + (d.level >= 6 ? 0.006f : 0.0f), 2.0f * halfLength, 0.008f});
    d.plain();
    b.fixed(kLeather).box({stringX - bulge, -0.08f, z}, {0.04f, 0.05f, 0.045f});
    return m;
}

// Mage: a long flared robe with a gold hem, a white beard, a tall pointed hat with
// a wide brim, and a staff topped by a glowing orb. Level 1 adds a metal collar and
// hat band; level 2 a star on the hat and shoulder guards.
static Mesh phepHero(int level, HeroSide side) {
    Mesh m;
    Designer d(m, level, side);
    MeshBuilder& b = d.b;
    const float grow = d.weaponGrowth();
    d.stand();
    b.tinted().frustum({0, kFeet + 0.04f, 0}, 0.17f, 0.085f, 0.42f, 10);
    b.fixed(kGold).frustum({0, kFeet + 0.04f, 0}, 0.173f, 0.16f, 0.035f, 10);
    for (float s : {-1.0f, 1.0f}) {
        b.pushTurn({s * 0.11f, -0.08f, 0.02f}, {0, 0, 1}, s * 20.0f);
        b.tinted(kDarker).frustum({0, -0.09f, 0}, 0.045f, 0.035f, 0.17f, 6);
        b.pop();
        if (d.level >= 2) {
            d.metalPaint().sphere({s * 0.1f, -0.02f, 0}, glm::vec3(0.055f), 8, 4);
            d.plain();
        }
    }
    if (d.level >= 1) {
        d.metalPaint().frustum({0, -0.04f, 0}, 0.1f, 0.075f, 0.035f, 10);
        d.plain();
    }
    d.cape(-0.02f, 0.2f);
    d.head(0.04f, 0.085f);
    d.eyes(0.06f, 0.085f);
    b.fixed({0.97f, 0.97f, 0.97f, 1}).pushTurn({0, 0.02f, 0.05f}, {1, 0, 0}, 180.0f);
    b.cone({0, 0, 0}, 0.065f, 0.13f, 8);
    b.pop();
    b.tinted(kDarker).frustum({0, 0.085f, 0}, 0.175f, 0.16f, 0.02f, 12);
    b.tinted().cone({0, 0.1f, 0}, 0.1f, 0.3f, 10);
    if (d.level >= 1) {
        d.metalPaint().frustum({0, 0.1f, 0}, 0.102f, 0.092f, 0.03f, 10);
    } else {
        b.fixed(kLeather).frustum({0, 0.1f, 0}, 0.102f, 0.092f, 0.03f, 10);
    }
    d.plain();
    if (d.level >= 2) {
        b.unlit(true).fixed(kGold);
        for (int i = 0; i < 4; ++i) {
            const float a = glm::half_pi<float>() * static_cast<float>(i);
            spike(b, {0, 0.22f, 0.06f}, {std::cos(a), std::sin(a), 0.35f}, 0.045f, 0.012f);
        }
        b.unlit(false);
    }
    d.crown(0.06f, 0.095f);

    // Staff in the right hand with a glowing orb, larger at each level; from level 6
    // the orb takes the level's metal colour.
    const float orb = 0.05f * grow;
    b.fixed(kWood).frustum({0.2f, kFeet + 0.05f, 0.05f}, 0.016f, 0.014f, 0.72f, 6);
    d.metalPaint().frustum({0.2f, kFeet + 0.74f, 0.05f}, 0.03f, 0.04f, 0.03f, 6);
    b.unlit(true).fixed(d.level >= 6 ? d.metal() : glm::vec4{0.55f, 0.92f, 1.0f, 1});
    b.sphere({0.2f, kFeet + 0.75f + orb, 0.05f}, glm::vec3(orb), 8, 5);
    b.unlit(false);
    return m;
}

Mesh heroNear() { return nearHero(0, HeroSide::None); }
Mesh heroFar() { return farHero(0, HeroSide::None); }
Mesh heroPhep() { return phepHero(0, HeroSide::None); }

Mesh hero(HeroKind kind, int level, HeroSide side) {
    switch (kind) {
        case HeroKind::Far:
            return farHero(level, side);
        case HeroKind::Phep:
            return phepHero(level, side);
        case HeroKind::Near:
            break;
    }
    return nearHero(level, side);
}

}  // namespace frontend::meshes
