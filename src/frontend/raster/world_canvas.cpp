/*
 * Keeps a CPU copy of the backdrop and composes each frame in a streaming texture. A frame calls
 * prepare first, repaints through backdrop when told to, then calls present, which copies the
 * backdrop, draws the triangles over it and hands the texture to the renderer. Backdrop and
 * texture share one size, changed only in prepare.
 */
#include "frontend/raster/world_canvas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/log/log.h"
#include "frontend/raster/blend_runs.h"

namespace frontend {

WorldCanvas::~WorldCanvas() {
    // SDL_DestroyRenderer frees the renderer's textures itself, so the canvas must be destroyed
    // before its renderer.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool WorldCanvas::prepare(int width, int height, uint64_t backdropVersion) {
    // A missing texture also enters here, so creation is tried again on each call, with the
    // backdrop cleared and due for repainting.
    if (width != width_ || height != height_ || texture_ == nullptr) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        width_ = width;
        height_ = height;
        hasBackdrop_ = false;
        backdrop_.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0u);
        if (width > 0 && height > 0) {
            // ARGB rather than the window's own XRGB: SDL copies a picture of the very same
            // format with stores that skip the cache, twice as slow here as converting.
            texture_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        }
        if (texture_ != nullptr) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        } else if (!reported_ && width > 0 && height > 0) {
            reported_ = true;
            log_.error(std::string("frontend: no texture for the world picture: ") + SDL_GetError());
        }
    }
    const bool repaint = !hasBackdrop_ || painted_ != backdropVersion;
    // The version is recorded before any painting happens: a caller that ignores a true result is
    // not told again for the same version.
    hasBackdrop_ = true;
    painted_ = backdropVersion;
    return repaint;
}

// The pointer leads into backdrop_, whose storage prepare may replace, so fetch the raster anew
// after prepare.
SoftRaster WorldCanvas::backdrop() { return SoftRaster(backdrop_.data(), width_, height_, width_); }

bool WorldCanvas::present(const std::vector<FlatTriangle>& tris, const SDL_Rect* area) {
    if (texture_ == nullptr) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    // SDL gives the pitch in bytes and may pad rows, so texture rows advance by stride while
    // backdrop rows advance by width_.
    const int stride = pitch / static_cast<int>(sizeof(uint32_t));
    auto* out = static_cast<uint32_t*>(pixels);
    int x0 = 0, y0 = 0, x1 = width_, y1 = height_;
    if (area != nullptr) {
        x0 = std::clamp(area->x, 0, width_);
        y0 = std::clamp(area->y, 0, height_);
        // The rectangle is read as position and size: x 10 with w 20 covers columns 10 to 29.
        x1 = std::clamp(area->x + area->w, x0, width_);
        y1 = std::clamp(area->y + area->h, y0, height_);
    }
    for (int y = y0; y < y1; ++y) {
        std::memcpy(out + static_cast<ptrdiff_t>(y) * stride + x0,
                    backdrop_.data() + static_cast<ptrdiff_t>(y) * width_ + x0,
                    static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
    }
    SoftRaster raster(out, width_, height_, stride);
    raster.clipTo(x0, y0, x1, y1);
    forEachBlendRun(tris.data(), tris.size(), [&](const FlatTriangle* first, size_t count, bool blend) {
        raster.drawRun(first, static_cast<int>(count), blend);
    });
    // Unlocking hands the written pixels to SDL, so it has to come before the copy.
    SDL_UnlockTexture(texture_);
    // Pixel for pixel at the viewport's top-left, as the triangles would land.
    const SDL_Rect to{0, 0, width_, height_};
    return SDL_RenderCopy(renderer_, texture_, nullptr, &to) == 0;
}

}  // namespace frontend
