#pragma once

#include <SDL.h>

#include "frontend/ads/ad_overlay.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/text/text_cache.h"
#include "frontend/ui/ui_renderer.h"
#include "frontend/viewport.h"
#include "frontend/world/world_overlays.h"
#include "frontend/world/world_renderer.h"

namespace eng {
class Engine;
class FileCache;
}  // namespace eng

namespace frontend {

// Draws one frame of the game into the viewport: the world, what floats over it,
// the UI on top, the ad overlays over it and the save notice over everything; the
// letterbox bars around.
class FramePainter {
public:
    // `cache`, when given, keeps the painted sprites between runs.
    FramePainter(SDL_Renderer* renderer, eng::Engine& engine, AdOverlay& ads, eng::FileCache* cache = nullptr);

    void draw(const Viewport& viewport);
    // Drops text pictures no longer drawn; call after presenting.
    void endFrame() { text_.endFrame(); }

private:
    void clearOutside(const Viewport& viewport);

    SDL_Renderer* renderer_;
    eng::Engine& engine_;
    AdOverlay& ads_;
    Painter2D painter_;
    SpriteAtlas atlas_;
    TextCache text_;
    WorldRenderer world_;
    WorldOverlayRenderer worldOverlays_;
    UiRenderer ui_;
};

}  // namespace frontend
