#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/text/text_cache.h"

namespace eng {
class Engine;
class UiRect;
class UiImage;
class UiText;
}  // namespace eng

namespace frontend {

// Draws the canvas over the world in the UI's draw order: images (sprite, tint,
// fill, turn) and texts, greyed under a button that cannot be pressed and darker
// under the button being held. Of the pointing hints only the one eng::drawnHint
// names is drawn.
class UiRenderer {
public:
    UiRenderer(Painter2D& painter, SpriteAtlas& atlas, TextCache& text)
        : painter_(painter), atlas_(atlas), text_(text) {}

    void draw(eng::Engine& engine);

    // One element's picture or text: `rect` is its unturned screen rectangle and
    // `turn` places it; `grey` takes the sprite's colourless copy.
    void drawImage(const eng::Rect& rect, const Turn& turn, const eng::UiImage& image, glm::vec4 color,
                   float canvasScale, bool grey = false);
    void drawText(const eng::Rect& rect, const Turn& turn, const eng::UiText& text, glm::vec4 color, float canvasScale);

    // Where drawText puts a text's picture: the picture and its unturned screen box.
    struct PlacedText {
        const TextPicture* picture = nullptr;
        eng::Rect box;
    };
    std::optional<PlacedText> placeText(const eng::Rect& rect, const Turn& turn, const eng::UiText& text,
                                        glm::vec4 color, float canvasScale);

private:
    Painter2D& painter_;
    SpriteAtlas& atlas_;
    TextCache& text_;
};

}  // namespace frontend
