#pragma once

#include <vector>

#include "frontend/draw/painter_2d.h"
#include "frontend/projection/projector.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/text/text_cache.h"

namespace eng {
class Engine;
class TextMesh;
}  // namespace eng

namespace frontend {

// What is drawn over the world meshes but belongs to the world: line renderers,
// camera-facing sprites (health bars) and text labels (hero levels), each placed
// and sized by its depth, far to near.
class WorldOverlayRenderer {
public:
    WorldOverlayRenderer(Painter2D& painter, SpriteAtlas& atlas, TextCache& text)
        : painter_(painter), atlas_(atlas), text_(text) {}

    void draw(eng::Engine& engine, const ViewProjector& view);

    // A text label as drawTexts places it: its picture and its screen box.
    struct PlacedLabel {
        const eng::TextMesh* text = nullptr;
        const TextPicture* picture = nullptr;
        eng::Rect box;
    };
    // Every shown label, far to near (the order they are drawn in).
    std::vector<PlacedLabel> placeLabels(eng::Engine& engine, const ViewProjector& view);

private:
    void drawLines(eng::Engine& engine, const ViewProjector& view);
    void drawSprites(eng::Engine& engine, const ViewProjector& view);
    void drawTexts(eng::Engine& engine, const ViewProjector& view);

    Painter2D& painter_;
    SpriteAtlas& atlas_;
    TextCache& text_;
};

}  // namespace frontend
