/*
 * Adds the scenery of three environments to the mesh that the kit's builder is filling. Each
 * function asks the kit for points, spots for small props and backdrop for big shapes beyond
 * halfZ, then turns each point into a position with kit.at and adds simple solids there, sized or
 * tinted through vary. The builder is shared and keeps its layer, unlit flag and transforms
 * between calls, so code that changes them has to set them back.
 */
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/art/meshes/environment_kit.h"

namespace frontend::meshes {

namespace {

// Alpha stays as it is and the result is not clamped, so a factor above 1 can push a bright
// channel past 1.
glm::vec4 shade(glm::vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }

}  // namespace

// Meadow: round leafy trees, bushes, flowers and green hills behind.
void decorateMeadow(EnvironmentKit& kit) {
    MeshBuilder& b = kit.b;
    const glm::vec4 leaf{0.26f, 0.6f, 0.22f, 1}, trunk{0.5f, 0.32f, 0.18f, 1};
    for (glm::vec2 p : kit.spots(16, 0.11f, 0.6f)) {
        const float s = 0.8f + 0.5f * EnvironmentKit::vary(p, 1.0f);
        b.fixed(trunk).frustum(kit.at(p), 0.13f * s, 0.09f * s, 0.7f * s, 6);
        // The crown reaches down to 0.5 * s, which buries the top of the 0.7 * s trunk and leaves
        // no gap.
        b.fixed(shade(leaf, 0.9f + 0.2f * EnvironmentKit::vary(p, 2.0f)))
            .sphere(kit.at(p, 1.0f * s), glm::vec3(0.6f * s, 0.5f * s, 0.6f * s), 8, 5);
        b.fixed(shade(leaf, 1.2f)).sphere(kit.at(p + glm::vec2(0.1f, -0.1f), 1.45f * s), glm::vec3(0.38f * s), 7, 4);
    }
    for (glm::vec2 p : kit.spots(12, 0.47f, 0.3f)) {
        b.fixed(shade(leaf, 0.75f)).sphere(kit.at(p, 0.12f), {0.35f, 0.25f, 0.35f}, 7, 4);
    }
    const glm::vec4 petals[] = {{0.98f, 0.35f, 0.4f, 1}, {1.0f, 0.9f, 0.3f, 1}, {0.97f, 0.97f, 1.0f, 1}};
    int i = 0;
    for (glm::vec2 p : kit.spots(40, 0.83f, 0.15f)) {
        b.fixed(petals[i++ % 3]).box(kit.at(p, 0.08f), glm::vec3(0.12f, 0.1f, 0.12f));
    }
    for (glm::vec2 p : kit.backdrop(7, 0.3f, kit.halfZ + 1.5f, kit.halfZ + 4.0f)) {
        // The centre lies 0.4 down and the vertical radius is 1.6, so only a 1.2 high dome shows.
        b.fixed(shade({0.36f, 0.66f, 0.3f, 1}, 0.85f + 0.25f * EnvironmentKit::vary(p, 3.0f)))
            .sphere(kit.at(p, -0.4f), {3.2f, 1.6f, 2.2f}, 10, 5);
    }
}

// Desert: tall cacti with arms, red rocks, dunes at the sides and mesas behind.
void decorateDesert(EnvironmentKit& kit) {
    MeshBuilder& b = kit.b;
    const glm::vec4 cactus{0.3f, 0.58f, 0.3f, 1}, rock{0.78f, 0.42f, 0.28f, 1}, sand{0.95f, 0.8f, 0.52f, 1};
    for (glm::vec2 p : kit.spots(10, 0.21f, 0.8f)) {
        b.fixed(shade(sand, 0.92f + 0.12f * EnvironmentKit::vary(p, 1.0f)))
            .sphere(kit.at(p, -0.25f), {1.6f, 0.7f, 1.1f}, 9, 4);
    }
    for (glm::vec2 p : kit.spots(12, 0.63f, 0.5f)) {
        const float s = 0.85f + 0.45f * EnvironmentKit::vary(p, 2.0f);
        b.fixed(cactus).frustum(kit.at(p), 0.13f * s, 0.12f * s, 1.1f * s, 8);
        b.fixed(cactus).sphere(kit.at(p, 1.1f * s), glm::vec3(0.12f * s), 8, 4);
        for (float side : {-1.0f, 1.0f}) {
            // The arms sit at different heights to break the symmetry. With s = 1 the right one
            // starts at 0.6 and ends at 0.95, below the trunk's 1.1.
            const float h = (side < 0 ? 0.45f : 0.6f) * s;
            b.fixed(shade(cactus, 0.9f))
                .box(kit.at(p + glm::vec2(side * 0.2f * s, 0), h), {0.28f * s, 0.12f * s, 0.12f * s});
            b.fixed(shade(cactus, 0.9f))
                .frustum(kit.at(p + glm::vec2(side * 0.3f * s, 0), h), 0.07f * s, 0.065f * s, 0.35f * s, 6);
        }
    }
    for (glm::vec2 p : kit.spots(10, 0.37f, 0.2f)) {
        const float s = 0.6f + 0.6f * EnvironmentKit::vary(p, 4.0f);
        // The turn applies to what is added until pop, so the box is given at the origin; without
        // the pop, later rocks would inherit this transform.
        b.pushAt(kit.at(p, 0.15f * s), 40.0f * EnvironmentKit::vary(p, 5.0f));
        b.fixed(rock).box({0, 0, 0}, glm::vec3(0.5f, 0.35f, 0.4f) * s);
        b.pop();
    }
    for (glm::vec2 p : kit.backdrop(6, 0.55f, kit.halfZ + 2.0f, kit.halfZ + 5.0f)) {
        const float s = 0.8f + 0.4f * EnvironmentKit::vary(p, 6.0f);
        b.fixed(shade(rock, 0.9f)).frustum(kit.at(p, -0.1f), 2.0f * s, 1.5f * s, 1.8f * s, 7);
        b.fixed(shade(rock, 1.1f)).frustum(kit.at(p, 1.7f * s), 1.55f * s, 1.45f * s, 0.12f * s, 7);
    }
}

// Volcano: a smoking volcano behind, dark boulders and glowing lava pools.
void decorateVolcano(EnvironmentKit& kit) {
    MeshBuilder& b = kit.b;
    const glm::vec4 basalt{0.2f, 0.16f, 0.16f, 1}, lava{1.0f, 0.42f, 0.08f, 1}, hot{1.0f, 0.85f, 0.3f, 1};
    b.layer(Layer::GroundDecal).unlit(true);
    for (glm::vec2 p : kit.spots(9, 0.29f, 0.9f)) {
        const float s = 0.7f + 0.6f * EnvironmentKit::vary(p, 1.0f);
        b.fixed(lava).flatDisc(kit.at(p, 0.01f), 0.7f * s, 9);
        // Lies 0.01 above the lava disc so the two don't share a plane and flicker.
        b.fixed(hot).flatDisc(kit.at(p, 0.02f), 0.35f * s, 7);
    }
    // Without this reset the boulders would join the decal layer and ignore lighting.
    b.layer(Layer::Solid).unlit(false);
    for (glm::vec2 p : kit.spots(18, 0.71f, 0.4f)) {
        const float s = 0.5f + 0.7f * EnvironmentKit::vary(p, 2.0f);
        b.fixed(shade(basalt, 0.9f + 0.4f * EnvironmentKit::vary(p, 3.0f)))
            .sphere(kit.at(p, 0.2f * s), glm::vec3(0.55f, 0.45f, 0.5f) * s, 5, 3);
    }
    for (glm::vec2 p : kit.spots(8, 0.13f, 0.5f)) {
        b.fixed(shade(basalt, 0.7f)).cone(kit.at(p), 0.25f, 0.9f + 0.6f * EnvironmentKit::vary(p, 4.0f), 5);
    }
    // The volcano with its glowing crater and smoke, flanked by smaller peaks.
    const glm::vec3 peak = kit.at({1.0f, kit.halfZ + 5.0f}, -0.2f);
    // The radii 6.5 and 1.3 and the height 3.3 are repeated in the crater discs and lava streams
    // below, so change them together.
    b.fixed({0.27f, 0.18f, 0.16f, 1}).frustum(peak, 6.5f, 1.3f, 3.3f, 10);
    b.unlit(true).fixed(lava).flatDisc(peak + glm::vec3(0, 3.31f, 0), 1.2f, 10);
    b.fixed(hot).flatDisc(peak + glm::vec3(0, 3.32f, 0), 0.6f, 8);
    // Lava running from the crater down the upper slope that faces the board.
    const float slope = glm::degrees(std::atan2(6.5f - 1.3f, 3.3f));
    for (float x : {-0.7f, 0.25f, 0.9f}) {
        // Three quarters of the way up, the radius is 6.5 - 3.9 = 2.6, so the centre sits at z =
        // -2.6, plus 0.12 outward to keep the lava above the rock.
        b.pushTurn(peak + glm::vec3(x, 3.3f * 0.75f, -(6.5f - 5.2f * 0.75f) - 0.12f), {1, 0, 0}, slope);
        b.fixed(lava).box({0, 0, 0}, {0.26f, 3.0f, 0.05f});
        b.pop();
    }
    b.unlit(false);
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // Puffs rise from 4.0 to 5.8 while growing from 0.9 to 1.5 and darkening; the lowest
        // reaches down to 3.1, just inside the crater.
        b.fixed({0.32f - 0.03f * f, 0.3f - 0.03f * f, 0.32f - 0.03f * f, 1})
            .sphere(peak + glm::vec3(0.4f * f, 4.0f + 0.9f * f, 0.3f * f), glm::vec3(0.9f + 0.3f * f), 7, 4);
    }
    for (glm::vec2 p : kit.backdrop(5, 0.4f, kit.halfZ + 1.5f, kit.halfZ + 3.0f)) {
        // Drops peaks with x between -3 and 5, which would crowd the volcano at x = 1, so fewer
        // than five may appear.
        if (std::abs(p.x - 1.0f) < 4.0f) continue;
        b.fixed(shade(basalt, 1.2f)).cone(kit.at(p, -0.2f), 2.2f, 2.0f + EnvironmentKit::vary(p, 5.0f), 6);
    }
}

}  // namespace frontend::meshes
