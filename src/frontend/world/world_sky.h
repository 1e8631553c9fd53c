#pragma once

#include <array>

#include <SDL.h>
#include <glm/glm.hpp>

namespace frontend {

// One band of the sky behind the world.
struct SkyBand {
    SDL_FRect rect;
    SDL_Color color;
};

// The sky of an environment (0..4, or -1 for none) over a viewport of `size`
// pixels: bands of solid colour from a darker top to a paler horizon, a smooth ramp
// to the eye, and filled without any per-pixel shading by the software renderer.
// Together they cover the whole viewport.
constexpr int kSkyBands = 48;
std::array<SkyBand, kSkyBands> skyBands(int environment, glm::vec2 size);

}  // namespace frontend
