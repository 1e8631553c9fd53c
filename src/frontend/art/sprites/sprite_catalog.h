#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "frontend/sprites/sprite_painter.h"

namespace frontend {

// How one named sprite is drawn: its design size (units; the painter picks the
// resolution), and for frames (panels, buttons, bars) the border kept unstretched
// at the corners when the sprite is drawn at any size.
struct SpriteDesign {
    glm::vec2 size{100.0f, 100.0f};
    float border = 0.0f;        // design units; 0 = the picture is stretched whole
    float borderCanvas = 0.0f;  // canvas units that border shows at
    std::function<void(SpritePainter&)> paint;
};

// False for a name with no design.
bool findSpriteDesign(std::string_view name, SpriteDesign& out);
// The design unknown names are drawn with: a plain rounded rectangle.
SpriteDesign fallbackSpriteDesign();

}  // namespace frontend
