/*
 * Places the decorations of the snowfield and the night forest into the kit's builder. Each kind
 * of decoration asks the kit for spots with its own salt, then sizes each piece with vary(), so
 * the layout repeats from run to run. Trees in both come from conifer(), which differs only in
 * scale, colour and snow. Builder state such as layer, unlit and turns carries over between calls,
 * so each block puts back what it changed.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/environment_kit.h"

namespace frontend::meshes {

namespace {

// Alpha is kept and the result is not clamped: ice shaded by 1.1 has a blue of 1.1.
glm::vec4 shade(glm::vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }

// A conifer: a trunk and stacked cones, optionally with snow on every tier.
void conifer(MeshBuilder& b, glm::vec3 base, float s, glm::vec4 needles, bool snow) {
    b.fixed({0.42f, 0.27f, 0.16f, 1}).frustum(base, 0.1f * s, 0.08f * s, 0.4f * s, 6);
    // The tiers start at 0.3, 0.75 and 1.2 times s and overlap, as the first reaches up to 1.1.
    // The tip ends at 1.76 times s.
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        const glm::vec3 at = base + glm::vec3(0, (0.3f + 0.45f * t) * s, 0);
        const float r = (0.65f - 0.16f * t) * s, h = (0.8f - 0.12f * t) * s;
        b.fixed(shade(needles, 0.9f + 0.1f * t)).cone(at, r, h, 7);
        // At 0.55 of its height the green cone has narrowed to 0.45 r, so a cap of 0.47 r sits
        // just outside it and pokes slightly past the tip.
        if (snow) b.fixed({0.96f, 0.98f, 1.0f, 1}).cone(at + glm::vec3(0, h * 0.55f, 0), r * 0.47f, h * 0.47f, 7);
    }
}

}  // namespace

// Snowfield: snowy pines, ice crystals, snowmen, a frozen pond and white peaks.
void decorateSnowfield(EnvironmentKit& kit) {
    MeshBuilder& b = kit.b;
    const glm::vec4 pine{0.16f, 0.4f, 0.32f, 1}, ice{0.62f, 0.88f, 1.0f, 1}, snow{0.97f, 0.98f, 1.0f, 1};
    b.layer(Layer::GroundDecal);
    // The margin is wider than the 1.1 disc, which keeps the whole pond, not just its centre, out
    // of the play area.
    for (glm::vec2 p : kit.spots(4, 0.52f, 1.4f))
        b.fixed({0.66f, 0.84f, 0.96f, 1}).flatDisc(kit.at(p, 0.01f), 1.1f, 12);
    b.layer(Layer::Solid);
    for (glm::vec2 p : kit.spots(16, 0.17f, 0.6f))
        conifer(b, kit.at(p), 0.9f + 0.5f * EnvironmentKit::vary(p, 1.0f), pine, true);
    for (glm::vec2 p : kit.spots(10, 0.91f, 0.3f)) {
        const float s = 0.6f + 0.6f * EnvironmentKit::vary(p, 2.0f);
        // Tilts by up to 10 degrees either way. The centre is at 0.35 s and the half height is 0.5
        // s, so the foot stays buried.
        b.pushTurn(kit.at(p, 0.35f * s), {0.3f, 0, 1}, 20.0f * EnvironmentKit::vary(p, 3.0f) - 10.0f);
        b.fixed(ice).sphere({0, 0, 0}, glm::vec3(0.18f, 0.5f, 0.18f) * s, 4, 2);
        b.fixed(shade(ice, 1.1f)).sphere({0.2f * s, -0.15f * s, 0}, glm::vec3(0.1f, 0.3f, 0.1f) * s, 4, 2);
        b.pop();
    }
    for (glm::vec2 p : kit.spots(3, 0.33f, 0.8f)) {
        b.fixed(snow).sphere(kit.at(p, 0.3f), glm::vec3(0.32f), 8, 5);
        b.fixed(snow).sphere(kit.at(p, 0.78f), glm::vec3(0.22f), 8, 5);
        // Turning by -90 degrees about x lays the cone along -z, with its base just inside the
        // head.
        b.fixed({1.0f, 0.5f, 0.1f, 1}).pushTurn(kit.at(p, 0.8f) + glm::vec3(0, 0, -0.2f), {1, 0, 0}, -90.0f);
        b.cone({0, 0, 0}, 0.04f, 0.18f, 5);
        b.pop();
    }
    for (glm::vec2 p : kit.backdrop(7, 0.77f, kit.halfZ + 2.0f, kit.halfZ + 5.0f)) {
        const float h = 2.4f + 1.2f * EnvironmentKit::vary(p, 4.0f);
        b.fixed({0.55f, 0.62f, 0.76f, 1}).cone(kit.at(p, -0.2f), 2.6f, h, 7);
        // The cap starts where 0.45 of the peak's radius is left; the small extras keep it outside
        // the rock surface.
        b.fixed(snow).cone(kit.at(p, -0.2f + h * 0.55f), 2.6f * 0.45f + 0.05f, h * 0.45f + 0.02f, 7);
    }
}

// Night forest: tall dark firs, glowing mushrooms and fireflies.
void decorateNightForest(EnvironmentKit& kit) {
    MeshBuilder& b = kit.b;
    const glm::vec4 fir{0.1f, 0.26f, 0.26f, 1};
    for (glm::vec2 p : kit.spots(20, 0.41f, 0.6f))
        conifer(b, kit.at(p), 1.2f + 0.6f * EnvironmentKit::vary(p, 1.0f), fir, false);
    const glm::vec4 glows[] = {{0.35f, 1.0f, 0.9f, 1}, {0.95f, 0.45f, 1.0f, 1}};
    int i = 0;
    for (glm::vec2 p : kit.spots(16, 0.67f, 0.25f)) {
        const float s = 0.7f + 0.6f * EnvironmentKit::vary(p, 2.0f);
        b.fixed({0.85f, 0.85f, 0.78f, 1}).frustum(kit.at(p), 0.05f * s, 0.04f * s, 0.22f * s, 5);
        // The counter alternates the two glow colours from spot to spot. Unlit covers the cap
        // only, so the next stem is lit again.
        b.unlit(true).fixed(glows[i++ % 2]).sphere(kit.at(p, 0.22f * s), glm::vec3(0.17f, 0.1f, 0.17f) * s, 7, 3);
        b.unlit(false);
    }
    b.unlit(true);
    for (glm::vec2 p : kit.spots(24, 0.05f, 0.0f)) {
        b.fixed({1.0f, 0.95f, 0.45f, 1}).box(kit.at(p, 0.5f + 1.2f * EnvironmentKit::vary(p, 3.0f)), glm::vec3(0.07f));
    }
    b.unlit(false);
    for (glm::vec2 p : kit.backdrop(12, 0.29f, kit.halfZ + 0.5f, kit.halfZ + 3.5f)) {
        conifer(b, kit.at(p), 2.2f + 1.0f * EnvironmentKit::vary(p, 4.0f), shade(fir, 0.7f), false);
    }
}

}  // namespace frontend::meshes
