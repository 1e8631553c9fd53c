#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "frontend/ui/sprite_painter.h"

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

// Groups of designs, each true when it knows the name.
bool findFrameDesign(std::string_view name, SpriteDesign& out);
bool findIconDesign(std::string_view name, SpriteDesign& out);
bool findPictureDesign(std::string_view name, SpriteDesign& out);
bool findStripDesign(std::string_view name, SpriteDesign& out);

// Pieces shared by the icons and the pictures (design space 100 x 100).
namespace icons {
void sword(SpritePainter& p, glm::vec2 hilt, glm::vec2 tip, float width);
void shield(SpritePainter& p, glm::vec2 center, float size, glm::vec4 color);
void bow(SpritePainter& p, glm::vec2 center, float size);
void wizardHat(SpritePainter& p, glm::vec2 center, float size, glm::vec4 color);
void staff(SpritePainter& p, glm::vec2 bottom, glm::vec2 top);
}  // namespace icons

}  // namespace frontend
