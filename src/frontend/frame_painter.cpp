#include "frontend/frame_painter.h"

#include "engine/core/engine.h"
#include "frontend/save_notice.h"

namespace frontend {

namespace {

// Sprites every screen uses, drawn at start-up rather than on first sight.
const std::vector<std::string> kCommonSprites = {
    "panel",        "pill",         "button_buy", "button_green", "button_blue", "button_orange",
    "button_video", "button_close", "icon_coin",  "icon_video",   "icon_near",   "icon_far",
    "icon_phep",    "hand",         "star",       "bar_back",     "bar_fill",
};

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, eng::Engine& engine, AdOverlay& ads, eng::FileCache* cache)
    : renderer_(renderer),
      engine_(engine),
      ads_(ads),
      painter_(renderer),
      atlas_(renderer, engine.log(), cache),
      text_(renderer, engine.log()),
      world_(renderer, engine.log()),
      worldOverlays_(painter_, atlas_, text_),
      ui_(painter_, atlas_, text_) {
    atlas_.prepare(kCommonSprites);
}

void FramePainter::clearOutside(const Viewport& viewport) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 12, 12, 18, 255);
    int w = 0, h = 0;
    // The world's sky covers the whole viewport when it is the game's screen: only
    // the bars around it need clearing.
    if (engine_.screenSize() != viewport.size() || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        SDL_RenderClear(renderer_);
        return;
    }
    const int right = viewport.x + viewport.width, bottom = viewport.y + viewport.height;
    const SDL_Rect bars[4] = {{0, 0, w, viewport.y},
                              {0, bottom, w, h - bottom},
                              {0, viewport.y, viewport.x, viewport.height},
                              {right, viewport.y, w - right, viewport.height}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
}

void FramePainter::drawViewport(const Viewport& viewport) {
    if (const auto view = world_.draw(engine_)) worldOverlays_.draw(engine_, *view);
    ui_.draw(engine_);
    ads_.draw(painter_, atlas_, text_, viewport.size());
    SaveNotice::draw(engine_, painter_, text_, viewport.size());
}

void FramePainter::draw(const Viewport& viewport, const PixelRect* clip, bool recorded) {
    if (clip == nullptr) clearOutside(viewport);
    const SDL_Rect vp{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(renderer_, &vp);
    const SDL_Rect r = clip != nullptr ? SDL_Rect{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0}
                                       : SDL_Rect{0, 0, viewport.width, viewport.height};
    SDL_RenderSetClipRect(renderer_, clip != nullptr ? &r : nullptr);
    world_.setClip(clip != nullptr ? &r : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (recorded) {
        world_.drawRecorded();
        painter_.replay(clip != nullptr ? &r : nullptr);
    } else {
        drawViewport(viewport);
    }
    world_.setClip(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Back to the whole output: SDL rewrites finger positions relative to the
    // renderer's viewport as they arrive, and the input router expects them
    // relative to the window.
    SDL_RenderSetViewport(renderer_, nullptr);
}

void FramePainter::record(const Viewport& viewport, FrameRecord& into) {
    into.clear();
    painter_.recordInto(&into);
    world_.recordInto(&into);
    // Drawn in the blend mode draw() starts the viewport with.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawViewport(viewport);
    world_.recordInto(nullptr);
    painter_.recordInto(nullptr);
}

}  // namespace frontend
