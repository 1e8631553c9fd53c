/*
 * Decides whether the CPU may write straight into the picture a renderer is drawing, and describes
 * that picture in viewport coordinates. The conditions on scale, format and viewport are tested
 * before the flush, so refusing on one of them leaves SDL's queue as it was. Only after a
 * successful flush are the pixel pointer and clip box filled in.
 */
#include "frontend/raster/soft_target.h"

#include <algorithm>

namespace frontend {

std::optional<SoftTarget> softTarget(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || SDL_GetRenderTarget(renderer) != nullptr) return std::nullopt;
    float sx = 0.0f, sy = 0.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    if (sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0) return std::nullopt;
    if (surface == nullptr) {
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        // A software renderer made for a window draws into the window's surface.
        surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface) ||
        surface->pixels == nullptr) {
        return std::nullopt;
    }
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer, &vp);
    if (vp.x < 0 || vp.y < 0 || vp.w <= 0 || vp.h <= 0 || vp.x + vp.w > surface->w || vp.y + vp.h > surface->h) {
        return std::nullopt;
    }
    // SDL may still hold queued draw calls; left there, they would land on top of pixels the CPU
    // writes afterwards.
    if (SDL_RenderFlush(renderer) != 0) return std::nullopt;
    SoftTarget t;
    t.pitch = surface->pitch / 4;
    t.pixels = static_cast<uint32_t*>(surface->pixels) + static_cast<ptrdiff_t>(vp.y) * t.pitch + vp.x;
    t.width = vp.w;
    t.height = vp.h;
    t.clipX1 = vp.w;
    t.clipY1 = vp.h;
    if (SDL_RenderIsClipEnabled(renderer)) {
        // SDL keeps the clip rectangle relative to the viewport and draws only where
        // the two meet.
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        t.clipX0 = std::clamp(clip.x, 0, vp.w);
        t.clipY0 = std::clamp(clip.y, 0, vp.h);
        // The right edge is taken from the uncut clip.x: x -10 and width 30 in a 100 wide viewport
        // give 0 to 20, not 0 to 30. The lower bound clipX0 turns a clip lying wholly outside into
        // an empty range.
        t.clipX1 = std::clamp(clip.x + std::max(clip.w, 0), t.clipX0, vp.w);
        t.clipY1 = std::clamp(clip.y + std::max(clip.h, 0), t.clipY0, vp.h);
    }
    return t;
}

}  // namespace frontend
