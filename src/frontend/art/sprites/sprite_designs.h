#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "frontend/art/sprites/sprite_catalog.h"
#include "frontend/sprites/sprite_painter.h"

namespace frontend {

// Groups of designs, each true when it knows the name.
bool findFrameDesign(std::string_view name, SpriteDesign& out);
bool findIconDesign(std::string_view name, SpriteDesign& out);
bool findPictureDesign(std::string_view name, SpriteDesign& out);
bool findStripDesign(std::string_view name, SpriteDesign& out);
bool findDailyDesign(std::string_view name, SpriteDesign& out);
bool findSpinDesign(std::string_view name, SpriteDesign& out);
bool findAlbumDesign(std::string_view name, SpriteDesign& out);
// The settings panel and the main screen's side buttons: button_round, icon_gear, icon_sound_on/off.
bool findSettingsDesign(std::string_view name, SpriteDesign& out);

// Pieces shared by the icons and the pictures (design space 100 x 100).
namespace icons {
void sword(SpritePainter& p, glm::vec2 hilt, glm::vec2 tip, float width);
void shield(SpritePainter& p, glm::vec2 center, float size, glm::vec4 color);
void bow(SpritePainter& p, glm::vec2 center, float size);
void wizardHat(SpritePainter& p, glm::vec2 center, float size, glm::vec4 color);
void staff(SpritePainter& p, glm::vec2 bottom, glm::vec2 top);
}  // namespace icons

}  // namespace frontend
