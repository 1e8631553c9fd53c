/*
 * Keeps painted gradients as textures and copies them to the screen, so the caller's paint
 * function runs just when no kept texture has the wanted size and both colours. draw() first
 * refuses what a plain copy could not reproduce, then searches entries_, and calls make() on a
 * miss. The cache owns the textures and destroys them itself, so it has to go before the renderer
 * does.
 */
#include "frontend/draw/gradient_cache.h"

#include <cmath>

namespace frontend {

namespace {

constexpr size_t kMostKept = 8;  // sizes change only with the window
constexpr float kLargest = 8192.0f;

// True for 12.0 and -3.0, false for 10.5, 8192.0 and NaN; the bound also keeps the later casts to
// int in range.
bool wholePixels(float v) { return std::abs(v) < kLargest && v == std::floor(v); }

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

GradientCache::~GradientCache() {
    for (const Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* GradientCache::make(int width, int height, const std::function<void(const eng::Rect&)>& paint) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The caller's colour is back before paint runs, so clearing to transparent black does not
    // leak into it.
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    paint(eng::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    // Back to the screen, whose viewport and clip SDL gives back as they were.
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

bool GradientCache::draw(const eng::Rect& dst, SDL_Color top, SDL_Color bottom,
                         const std::function<void(const eng::Rect&)>& paint) {
    // The texture is copied without blending and would overwrite what lies below, so both ends
    // must be opaque.
    if (top.a != 255 || bottom.a != 255) return false;
    if (!wholePixels(dst.x) || !wholePixels(dst.y) || !wholePixels(dst.width) || !wholePixels(dst.height)) return false;
    if (dst.width < 1.0f || dst.height < 1.0f || SDL_RenderTargetSupported(renderer_) != SDL_TRUE) return false;
    const int w = static_cast<int>(dst.width), h = static_cast<int>(dst.height);
    SDL_Texture* texture = nullptr;
    for (const Entry& e : entries_) {
        if (e.width == w && e.height == h && same(e.top, top) && same(e.bottom, bottom)) texture = e.texture;
    }
    if (texture == nullptr) {
        // A ninth gradient empties the whole cache first; those still in use are painted again
        // when next asked for.
        if (entries_.size() >= kMostKept) {
            for (const Entry& e : entries_) SDL_DestroyTexture(e.texture);
            entries_.clear();
        }
        texture = make(w, h, paint);
        if (texture == nullptr) return false;
        entries_.push_back({w, h, top, bottom, texture});
    }
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
    return SDL_RenderCopy(renderer_, texture, nullptr, &to) == 0;
}

}  // namespace frontend
