#pragma once

#include <cstdint>

#include <SDL.h>
#include <glm/glm.hpp>

#include "frontend/raster/soft_target.h"

namespace frontend {

// A picture of `width` x `height` ARGB texels, placed anywhere on the screen by a
// linear map: its top-left corner at `corner`, one texel to the right moving
// `across` on the screen, one texel down moving `down`.
struct PlacedTexels {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    glm::vec2 corner{0.0f};
    glm::vec2 across{1.0f, 0.0f};
    glm::vec2 down{0.0f, 1.0f};
};

// Draws a turned (scaled, skewed) picture on the CPU: each pixel whose centre falls
// on the picture takes its nearest texel, tinted by `tint` and blended as SDL blends a
// tinted texture. SDL's own triangle copy does the same with far more work per
// pixel; its texel choice and rounding may differ from this one by a unit on the
// picture's anti-aliased edges. Returns false, drawing nothing, for a map that
// cannot be inverted or a picture too large for its fixed-point steps.
bool blitTurned(const SoftTarget& target, const PlacedTexels& picture, SDL_Color tint);

}  // namespace frontend
