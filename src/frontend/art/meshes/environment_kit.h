#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "frontend/mesh/mesh_builder.h"

namespace frontend::meshes {

// What an environment's decorations are placed with: the builder, the footprint
// (half extents in x and z, local units) and the ground height. The middle of the
// footprint is where the board and the enemies stand, so decorations keep to the
// sides and the back.
struct EnvironmentKit {
    MeshBuilder& b;
    float halfX = 7.0f;
    float halfZ = 11.0f;
    float top = 0.0f;

    // True where the board, the enemy half and the path between them lie.
    bool inPlayArea(glm::vec2 xz, float margin = 0.0f) const;
    // Evenly spread spots over the footprint (a fixed low-discrepancy pattern,
    // so every run looks the same) outside the play area. `salt` picks a different
    // pattern for each kind of decoration.
    std::vector<glm::vec2> spots(int count, float salt, float margin) const;
    // Spots in a band behind the footprint's far edge, from left to right.
    std::vector<glm::vec2> backdrop(int count, float salt, float fromZ, float toZ) const;
    // 0..1 from a spot, for varying sizes and shades.
    static float vary(glm::vec2 spot, float salt);

    glm::vec3 at(glm::vec2 xz, float height = 0.0f) const { return {xz.x, top + height, xz.y}; }
};

// The decorations of each environment.
void decorateMeadow(EnvironmentKit& kit);
void decorateDesert(EnvironmentKit& kit);
void decorateSnowfield(EnvironmentKit& kit);
void decorateVolcano(EnvironmentKit& kit);
void decorateNightForest(EnvironmentKit& kit);

}  // namespace frontend::meshes
