#pragma once

#include <cstdint>
#include <vector>

#include "frontend/draw_order/screen_tri.h"

namespace frontend {

// Working room for sorting, kept between calls.
struct SortScratch {
    std::vector<uint64_t> keys;
    std::vector<uint64_t> moved;
    std::vector<ScreenTri> tris;
};

// Puts solid triangles far to near; triangles at the same depth keep the order
// they came in.
void sortFarToNear(std::vector<ScreenTri>& tris, SortScratch& scratch);

// Flat triangles by layer, bottom first, each layer in the order it came in.
void sortByLayer(std::vector<ScreenTri>& tris);

// The two far-to-near lists as one, into `out` (cleared first): the farther first,
// `a`'s before `b`'s at equal depths.
void mergeFarToNear(const std::vector<ScreenTri>& a, const std::vector<ScreenTri>& b, std::vector<FlatTriangle>& out);

}  // namespace frontend
