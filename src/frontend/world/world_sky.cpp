#include "frontend/world/world_sky.h"

#include <cmath>

#include "frontend/art/materials/materials.h"
#include "frontend/draw/painter_2d.h"

namespace frontend {

namespace {

const glm::vec4 kDefaultSky{0.55f, 0.78f, 0.95f, 1.0f};

}  // namespace

std::array<SkyBand, kSkyBands> skyBands(int environment, glm::vec2 size) {
    const glm::vec4 sky = environment >= 0 ? environmentPalette(environment).sky : kDefaultSky;
    const glm::vec4 top = glm::vec4(glm::vec3(sky) * 0.78f, 1.0f), bottom = glm::mix(sky, glm::vec4(1.0f), 0.35f);
    std::array<SkyBand, kSkyBands> bands{};
    // Band edges on whole pixels, so the bands meet with no row left out between them.
    for (int i = 0; i < kSkyBands; ++i) {
        const float y0 = std::floor(size.y * static_cast<float>(i) / kSkyBands);
        const float y1 = std::floor(size.y * static_cast<float>(i + 1) / kSkyBands);
        bands[i] = {{0.0f, y0, size.x, y1 - y0},
                    toSdlColor(glm::mix(top, bottom, (static_cast<float>(i) + 0.5f) / kSkyBands))};
    }
    return bands;
}

}  // namespace frontend
