/*
 * Builds an environment's ground mesh and supplies the placement rules for its decorations.
 * environment() lays checked tiles in the palette's colours, then passes a kit with the builder
 * and footprint to the decorator for that index. The decorators call back into spots(), backdrop()
 * and vary(), which use fixed arithmetic instead of a random generator, so equal inputs give equal
 * layouts.
 */
#include <cmath>

#include "frontend/art/materials/materials.h"
#include "frontend/art/meshes/environment_kit.h"
#include "frontend/art/meshes/mesh_catalog.h"

namespace frontend::meshes {

namespace {

constexpr float kTile = 2.0f;  // ground tiles, metres

float fract(float v) { return v - std::floor(v); }

}  // namespace

// With half extents 7 and 11 and no margin this covers x within 3.43 of the middle and z from
// -5.17 to 5.5. The margin widens all four sides.
bool EnvironmentKit::inPlayArea(glm::vec2 xz, float margin) const {
    // Fractions of the footprint: the board and the enemy half take the middle
    // half of the width, from a little before the board to just past the enemies.
    return std::abs(xz.x) < 0.49f * halfX + margin && xz.y > -0.47f * halfZ - margin && xz.y < 0.5f * halfZ + margin;
}

std::vector<glm::vec2> EnvironmentKit::spots(int count, float salt, float margin) const {
    std::vector<glm::vec2> out;
    // The R2 sequence: points spread evenly without clumps.
    constexpr float a1 = 0.7548776662f, a2 = 0.5698402910f;
    // Rejected points use up tries, so a large margin can return fewer spots than asked; the limit
    // of 20 tries per spot guarantees an end.
    for (int i = 0; static_cast<int>(out.size()) < count && i < count * 20; ++i) {
        const float u = fract(salt + a1 * static_cast<float>(i + 1));
        const float v = fract(salt * 1.7f + a2 * static_cast<float>(i + 1));
        // With salt 0.52 and the default footprint, the first point is about (-3.0, -1.0) and is
        // rejected; the second, about (-6.3, -10.2), is kept.
        const glm::vec2 p((u * 2.0f - 1.0f) * (halfX - 0.3f), (v * 2.0f - 1.0f) * (halfZ - 0.3f));
        if (!inPlayArea(p, margin)) out.push_back(p);
    }
    return out;
}

std::vector<glm::vec2> EnvironmentKit::backdrop(int count, float salt, float fromZ, float toZ) const {
    std::vector<glm::vec2> out;
    for (int i = 0; i < count; ++i) {
        // One slot per item, at its centre. Jitter moves an item by at most 0.75, so left-to-right
        // order holds while slots are at least 1.5 wide.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float jitter = fract(salt + 0.618034f * static_cast<float>(i + 1)) - 0.5f;
        const float depth = fract(salt * 2.3f + 0.754878f * static_cast<float>(i + 1));
        out.emplace_back((t * 2.0f - 1.0f) * (halfX + 3.0f) + jitter * 1.5f, fromZ + (toZ - fromZ) * depth);
    }
    return out;
}

// The same spot and salt give the same value, so use another salt for a second property of one
// spot.
float EnvironmentKit::vary(glm::vec2 spot, float salt) {
    return fract(std::abs(spot.x * 12.9898f + spot.y * 78.233f + salt * 37.719f) * 0.1031f * 7.0f);
}

Mesh environment(int index, glm::vec3 size) {
    Mesh m;
    m.sized = true;
    MeshBuilder b(m);
    const EnvironmentPalette& palette = environmentPalette(index);
    EnvironmentKit kit{b, size.x * 0.5f, size.z * 0.5f, size.y * 0.5f};

    // Checked ground tiles.
    b.layer(Layer::Ground);
    // Whole tiles are stretched to fit: a width of 15 gives 8 tiles of 1.875. At least one tile
    // avoids dividing by zero.
    const int nx = std::max(1, static_cast<int>(std::round(size.x / kTile)));
    const int nz = std::max(1, static_cast<int>(std::round(size.z / kTile)));
    const glm::vec2 tile(size.x / static_cast<float>(nx), size.z / static_cast<float>(nz));
    for (int x = 0; x < nx; ++x) {
        for (int z = 0; z < nz; ++z) {
            b.tinted((x + z) % 2 == 0 ? palette.ground : palette.groundAlt);
            b.flatRect({-kit.halfX + tile.x * (static_cast<float>(x) + 0.5f), kit.top,
                        -kit.halfZ + tile.y * (static_cast<float>(z) + 0.5f)},
                       tile);
        }
    }
    // Decorators may add geometry without choosing a layer, as the night forest does, so Solid
    // must be set first.
    b.layer(Layer::Solid);
    switch (index) {
        case 0:
            decorateMeadow(kit);
            break;
        case 1:
            decorateDesert(kit);
            break;
        case 2:
            decorateSnowfield(kit);
            break;
        case 3:
            decorateVolcano(kit);
            break;
        default:
            decorateNightForest(kit);
            break;
    }
    return m;
}

}  // namespace frontend::meshes
