/*
 * Fits a picture of fixed aspect into the output, and checks or limits points in that picture's
 * own pixels.
 */
#include "frontend/viewport.h"

#include <algorithm>
#include <cmath>

namespace frontend {

Viewport Viewport::letterbox(int outputWidth, int outputHeight, float aspect) {
    Viewport v;
    // Keeps the division below defined for an empty output.
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    // An output of 1920 x 1080 at 9:16 gives 608 x 1080 at x 656.
    if (static_cast<float>(outputWidth) / static_cast<float>(outputHeight) > aspect) {
        v.height = outputHeight;
        v.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputHeight) * aspect)));
    } else {
        v.width = outputWidth;
        v.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputWidth) / aspect)));
    }
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

bool Viewport::contains(glm::vec2 p) const {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(width) && p.y < static_cast<float>(height);
}

glm::vec2 Viewport::clamp(glm::vec2 p) const {
    // Stops at the last whole pixel, so the result passes contains; width and height must be at
    // least 1.
    return {std::clamp(p.x, 0.0f, static_cast<float>(width - 1)),
            std::clamp(p.y, 0.0f, static_cast<float>(height - 1))};
}

}  // namespace frontend
