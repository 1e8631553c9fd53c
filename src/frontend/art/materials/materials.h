#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace frontend {

// The colour a named material gives a mesh ("ground_2", "area_0", "ground_select").
struct MaterialLook {
    glm::vec4 color{1.0f};
    bool glow = false;  // drawn unlit (the selected cell)
};

// One environment's colours, shared by its materials and its ground decorations.
struct EnvironmentPalette {
    glm::vec4 ground;     // the open ground around the board
    glm::vec4 groundAlt;  // tiles mixed into the ground
    glm::vec4 cell;       // board cells
    glm::vec4 area;       // the board's play area
    glm::vec4 outline;    // the slab under the board
    glm::vec4 sky;        // the clear colour behind the world
};

constexpr int kEnvironmentCount = 5;
const EnvironmentPalette& environmentPalette(int environment);

// An empty name reads as plain white (the tint alone decides); an unknown one too.
MaterialLook materialLook(std::string_view name, bool* known = nullptr);

}  // namespace frontend
