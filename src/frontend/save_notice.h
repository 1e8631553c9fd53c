#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect.h"

namespace eng {
class Engine;
}

namespace frontend {

class Painter2D;
class TextCache;

// A small strip at the top of the window saying "Progress can't be saved" while the engine's
// settings store is not saving (eng::SettingsStore::savingFails). It takes no input and goes
// away with the first commit that succeeds.
struct SaveNotice {
    static constexpr glm::vec4 kColor{0.62f, 0.1f, 0.1f, 1.0f};

    // Where the strip sits (viewport pixels).
    static eng::Rect area(glm::vec2 viewportSize);
    // Draws the strip when the store is not saving; nothing otherwise.
    static void draw(const eng::Engine& engine, Painter2D& painter, TextCache& text, glm::vec2 viewportSize);
};

}  // namespace frontend
