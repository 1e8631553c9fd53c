/*
 * Keeps CPU copies of SDL textures' texels, keyed by texture address, so that a texture is read
 * back once and then only looked up. get() finds or fills an entry; get() and noteUse() set its
 * idle count to zero, while endFrame() raises the counts and drops entries past the limit. The
 * view from get() points into the kept entry, so it must not be used after that entry is erased.
 */
#include "frontend/draw/texture_pixels.h"

#include <algorithm>
#include <iterator>

namespace frontend {

void TexturePixels::endFrame(int idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Counted up before the test: with idleFrames 2, an entry used this frame goes to 1, then
        // 2, and the third call drops it.
        it = ++it->second.idle > idleFrames ? entries_.erase(it) : std::next(it);
    }
}

void TexturePixels::noteUse(SDL_Texture* texture) {
    const auto it = entries_.find(texture);
    if (it != entries_.end()) it->second.idle = 0;
}

bool TexturePixels::read(SDL_Texture* texture, Entry& e) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
    if (copy == nullptr) return false;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (ok) {
        // Copied 1:1, untinted and unblended: the texels as they are.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        // These settings live on the texture itself, so they are saved here and put back after the
        // copy for its later draws.
        SDL_GetTextureBlendMode(texture, &mode);
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ok = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
        e.pixels.assign(static_cast<size_t>(e.width) * static_cast<size_t>(e.height), 0u);
        // Must run while the copy is still the render target. A row is four bytes a texel: 64 x 32
        // texels fill 2048 values in rows of 256 bytes.
        ok =
            ok && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.pixels.data(), e.width * 4) == 0;
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        // Back to the screen, whose viewport and clip SDL gives back as they were.
        SDL_SetRenderTarget(renderer_, before);
    }
    SDL_DestroyTexture(copy);
    return ok;
}

TexelView TexturePixels::get(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    auto it = entries_.find(texture);
    // Another size at this address: another texture.
    if (it != entries_.end() && (it->second.width != w || it->second.height != h)) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // Read aside first, so a failed read leaves no entry and the next call tries again.
        Entry fresh{w, h, {}, 0};
        if (!read(texture, fresh)) return {};
        it = entries_.emplace(texture, std::move(fresh)).first;
    }
    it->second.idle = 0;
    return {it->second.pixels.data(), it->second.width, it->second.height};
}

}  // namespace frontend
