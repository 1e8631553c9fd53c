#pragma once

#include <cstddef>

#include "frontend/raster/soft_raster.h"

namespace frontend {

// Calls fn(first, count, blend) for each stretch of triangles that are all opaque
// (drawn without blending, the software renderer's fast path) or all see-through.
template <typename Fn>
void forEachBlendRun(const FlatTriangle* tris, size_t count, Fn&& fn) {
    size_t start = 0;
    while (start < count) {
        const bool opaque = tris[start].color.a == 255;
        size_t end = start + 1;
        while (end < count && (tris[end].color.a == 255) == opaque) ++end;
        fn(tris + start, end - start, !opaque);
        start = end;
    }
}

}  // namespace frontend
