#pragma once

#include <glm/glm.hpp>

namespace frontend {

// The game's 9:16 picture inside the window, letterboxed (pixels of the renderer's output).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;

    glm::vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const Viewport&) const = default;

    // The largest rectangle of that aspect (width / height) centred in the output.
    static Viewport letterbox(int outputWidth, int outputHeight, float aspect = 9.0f / 16.0f);

    // A point of the output into the viewport's own pixels (may fall outside it).
    glm::vec2 toViewport(glm::vec2 output) const {
        return output - glm::vec2(static_cast<float>(x), static_cast<float>(y));
    }
    bool contains(glm::vec2 viewportPoint) const;
    glm::vec2 clamp(glm::vec2 viewportPoint) const;
};

}  // namespace frontend
