#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "frontend/raster/soft_raster.h"

namespace eng {
class Log;
}

namespace frontend {

// The world drawn on the CPU, for SDL's software renderer: a kept backdrop (what
// stays put) copied into a streaming texture each frame, the moving triangles drawn
// over it, and the texture copied to the viewport in one go.
class WorldCanvas {
public:
    WorldCanvas(SDL_Renderer* renderer, eng::Log& log) : renderer_(renderer), log_(log) {}
    ~WorldCanvas();
    WorldCanvas(const WorldCanvas&) = delete;
    WorldCanvas& operator=(const WorldCanvas&) = delete;

    // Makes the canvas `width` x `height`. Returns whether the backdrop must be painted
    // again: its size changed, or `backdropVersion` differs from the one painted.
    bool prepare(int width, int height, uint64_t backdropVersion);
    // The backdrop to paint into (after prepare said so).
    SoftRaster backdrop();
    // The backdrop with these triangles over it (in blend runs, as one SDL call each)
    // at the top-left of the current viewport. Returns false, having drawn nothing,
    // when there is no texture to draw into. With `area` (x0, y0, x1, y1) only those
    // pixels are made again: the rest of the picture is left as the last call made it.
    bool present(const std::vector<FlatTriangle>& tris, const SDL_Rect* area = nullptr);

private:
    SDL_Renderer* renderer_;
    eng::Log& log_;
    SDL_Texture* texture_ = nullptr;
    std::vector<uint32_t> backdrop_;
    int width_ = 0;
    int height_ = 0;
    uint64_t painted_ = 0;
    bool hasBackdrop_ = false;
    bool reported_ = false;
};

}  // namespace frontend
