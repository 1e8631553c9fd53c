#pragma once

#include "frontend/mesh/mesh.h"
#include "frontend/raster/soft_raster.h"

namespace frontend {

// A world triangle as it lands on the screen: its pixels and colour, with what
// orders it among the others (its layer, its mean depth; then the order it was made
// in, which sorting keeps).
struct ScreenTri {
    FlatTriangle tri;
    float depth = 0.0f;
    Layer layer = Layer::Solid;
};

}  // namespace frontend
