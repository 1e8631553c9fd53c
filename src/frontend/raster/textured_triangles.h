#pragma once

#include <cstdint>
#include <span>

#include <SDL.h>

#include "frontend/raster/soft_target.h"

namespace frontend {

// A texture's texels as the CPU reads them: ARGB, rows of `width`.
struct TexelView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Draws on the CPU what one SDL_RenderGeometry call with a blended texture (texture
// colour and alpha unmodulated) draws on SDL's software renderer, pixel for pixel,
// when SDL draws it as triangles: corners cut to whole pixels, texture corners to
// whole texels, a pixel taken by the top-left rule and given the texel SDL's
// integer interpolation names, tinted by the corners' colour and blended as its
// triangle blitter blends. SDL works each pixel out with two 64-bit divisions and
// unpacks both colours by their formats; here a pixel costs a few additions, and a
// row is cut to its covered stretch first, so a large turned picture (the lucky
// wheel) is cheap.
//
// Returns false, drawing nothing, for what SDL would draw otherwise or refuse:
// two triangles in a row that it copies as an upright rectangle, corners of
// different colours, indices or texture coordinates out of range, corners so far
// out that SDL's own 32-bit arithmetic would overflow.
bool drawTexturedTriangles(const SoftTarget& target, const TexelView& texels, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices);

}  // namespace frontend
