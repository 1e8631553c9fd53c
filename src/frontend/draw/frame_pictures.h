#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "frontend/raster/soft_target.h"

namespace frontend {

// A texture's colour and alpha modulation. SDL's software renderer copies a quad it
// takes for an upright rectangle with the texture modulated by the corners' colour,
// and leaves the texture so; the CPU ways draw only unmodulated textures, so what
// SDL draws is given back its modulation afterwards.
struct TextureTint {
    Uint8 r = 255, g = 255, b = 255, a = 255;

    static TextureTint of(SDL_Texture* texture) {
        TextureTint t;
        if (texture != nullptr) {
            SDL_GetTextureColorMod(texture, &t.r, &t.g, &t.b);
            SDL_GetTextureAlphaMod(texture, &t.a);
        }
        return t;
    }
    void restore(SDL_Texture* texture) const {
        if (texture == nullptr) return;
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
};

// Upright textured pictures for SDL's software renderer: nine-slice frames, sprites,
// texts. SDL stretches and tints each with a blitter that works out every pixel with
// divisions, so a full-screen panel's window costs more than the world under it.
// Here SDL draws the pieces once, unblended, into a picture of the very texels each
// screen pixel takes (tint included); after that the picture is laid over the screen
// on the CPU with SDL's own blend for each piece: opaque stretches copied,
// see-through pixels blended as SDL blends them, transparent ones skipped. The same
// pixels, far fewer steps. A picture unused for a few frames is forgotten (its
// texture may be gone, and its address taken by another).
class FramePictures {
public:
    explicit FramePictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FramePictures();
    FramePictures(const FramePictures&) = delete;
    FramePictures& operator=(const FramePictures&) = delete;

    // Draws `quads` upright pieces of `texture` (4 corners each, top-left first and
    // clockwise, on whole pixels, one colour) into `target`, where the viewport's
    // pixels are. Pieces SDL may copy 1:1 (another blend) are left in `rest` for SDL
    // to draw. Returns false, having drawn nothing, when the frame is not one it can
    // draw (not wholly on the target, cut by its clip, a texture without alpha, no
    // picture).
    bool draw(const SoftTarget& target, SDL_Texture* texture, const SDL_Vertex* corners, int quads,
              std::vector<int>& rest);

    // Every picture of `texture` counts as used this frame.
    void noteUse(SDL_Texture* texture);
    // Call once a frame: forgets pictures unused for more than `idleFrames` frames.
    void endFrame(int idleFrames);

    size_t kept() const { return entries_.size(); }

private:
    // A stretch of one picture row: opaque pixels copied, others blended.
    enum class Blend : uint8_t { Opaque, General, Copied };
    struct Run {
        int y;
        int x;
        int length;
        Blend blend;
    };
    struct Entry {
        SDL_Texture* texture;
        int textureWidth;
        int textureHeight;
        bool smooth;                      // linear scale mode
        std::vector<SDL_Vertex> corners;  // relative to the picture's top-left
        int width;
        int height;
        std::vector<uint32_t> pixels;  // ARGB
        std::vector<Run> runs;         // of the pieces the CPU draws
        std::vector<int> rest;         // the pieces SDL draws
        int idle;                      // frames ended since its last use
    };

    Entry* find(SDL_Texture* texture, const std::vector<SDL_Vertex>& corners, int width, int height, bool smooth);
    bool make(Entry& e, Uint32 textureFormat, bool smooth);

    SDL_Renderer* renderer_;
    std::unordered_multimap<SDL_Texture*, Entry> entries_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace frontend
