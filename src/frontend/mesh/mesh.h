#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace frontend {

// Draw layers, bottom first. Flat things lying on the ground are painted in layer
// order before anything standing on them, so a huge ground plane never covers a
// tree whose centre happens to be nearer than the plane's; only Solid triangles
// are sorted by depth against each other.
enum class Layer : uint8_t {
    Ground = 0,    // environment ground tiles
    GroundDecal,   // flat marks on the ground: lava, paths, puddles
    BoardOutline,  // the slab under the board
    BoardArea,     // the board's play area
    Cell,          // board cells
    CellLine,      // cell separators
    Solid,         // everything with height, sorted far to near
};

// How a triangle's colour combines with the renderer's material and tint.
enum class Paint : uint8_t {
    Tinted,  // colour x material colour x tint (the part that shows the object's colour)
    Fixed,   // colour as built, only its alpha follows the tint (blades, skin, wood)
};

// One triangle of a mesh in the mesh's own space. Solid parts are wound so that
// cross(b - a, c - a) points out of the part; flat parts face up.
struct MeshTri {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec3 c{0.0f};
    glm::vec4 color{1.0f};
    Paint paint = Paint::Tinted;
    Layer layer = Layer::Solid;
    bool unlit = false;     // glows: no light falloff
    bool twoSided = false;  // never culled (thin flat effects seen from either side)
};

// A named shape. Unit meshes span -0.5..0.5 and are scaled by the renderer's size;
// sized meshes were built for one size already (their decorations keep their
// proportions whatever the footprint).
struct Mesh {
    std::vector<MeshTri> tris;
    bool sized = false;
    // Set by MeshLibrary: whether some triangles lie on a flat layer, and every
    // distinct corner once, so a corner shared by several triangles is placed once
    // (corners[i] are the indices in points of tris[i]'s a, b and c).
    bool flat = false;
    std::vector<glm::vec3> points;
    std::vector<std::array<uint32_t, 3>> corners;
};

}  // namespace frontend
