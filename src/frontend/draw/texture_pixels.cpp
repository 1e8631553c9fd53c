#include "frontend/draw/texture_pixels.h"

#include <algorithm>

namespace frontend {

void TexturePixels::newFrame() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.used; }),
                   entries_.end());
    for (Entry& e : entries_) e.used = false;
}

bool TexturePixels::read(Entry& e) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
    if (copy == nullptr) return false;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (ok) {
        // Copied 1:1, untinted and unblended: the texels as they are.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureBlendMode(e.texture, &mode);
        SDL_GetTextureColorMod(e.texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(e.texture, &a);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, 255);
        ok = SDL_RenderCopy(renderer_, e.texture, nullptr, nullptr) == 0;
        e.pixels.assign(static_cast<size_t>(e.width) * static_cast<size_t>(e.height), 0u);
        ok =
            ok && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.pixels.data(), e.width * 4) == 0;
        SDL_SetTextureBlendMode(e.texture, mode);
        SDL_SetTextureColorMod(e.texture, r, g, b);
        SDL_SetTextureAlphaMod(e.texture, a);
        // Back to the screen, whose viewport and clip SDL gives back as they were.
        SDL_SetRenderTarget(renderer_, before);
    }
    SDL_DestroyTexture(copy);
    return ok;
}

TexturePixels::Texels TexturePixels::get(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    for (Entry& e : entries_) {
        if (e.texture == texture && e.width == w && e.height == h) {
            e.used = true;
            return {e.pixels.data(), e.width, e.height};
        }
    }
    Entry fresh{texture, w, h, {}, true};
    if (!read(fresh)) return {};
    entries_.push_back(std::move(fresh));
    const Entry& e = entries_.back();
    return {e.pixels.data(), e.width, e.height};
}

}  // namespace frontend
