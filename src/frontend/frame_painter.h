#pragma once

#include <SDL.h>

#include "frontend/ads/ad_overlay.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/pacing/frame_record.h"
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

    // `clip`: only these pixels of the viewport are drawn (the rest of the picture is
    // left as it is, bars included); none: the whole output. `recorded`: what the
    // last record() saw is drawn, as it was recorded, without reading the scene
    // again (nothing may have changed in between).
    void draw(const Viewport& viewport, const PixelRect* clip = nullptr, bool recorded = false);
    // What draw() would draw, into `into` (cleared first), drawing nothing.
    void record(const Viewport& viewport, FrameRecord& into);
    // Off: SDL draws all of the 2-D picture, as with an accelerated renderer.
    void setCpuDrawing(bool on) { painter_.setCpuDrawing(on); }
    // Drops text pictures no longer drawn, and what the painter keeps for drawing on
    // the CPU that is no longer used; call after presenting.
    void endFrame() {
        text_.endFrame();
        painter_.endFrame();
    }

private:
    void clearOutside(const Viewport& viewport);
    void drawViewport(const Viewport& viewport);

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
