#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "frontend/raster/textured_triangles.h"

namespace frontend {

// The texels of textures the CPU draws from, read back from SDL once and kept while
// they are drawn: a texture unused for a few frames is forgotten (it may be gone by
// then, and its address taken by another).
class TexturePixels {
public:
    explicit TexturePixels(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null pixels when the texture cannot be read.
    TexelView get(SDL_Texture* texture);
    // The texture's texels, if kept, count as used this frame.
    void noteUse(SDL_Texture* texture);
    // Call once a frame: forgets texels unused for more than `idleFrames` frames.
    void endFrame(int idleFrames);

    size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        int width;
        int height;
        std::vector<uint32_t> pixels;
        int idle;  // frames ended since its last use
    };

    bool read(SDL_Texture* texture, Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Texture*, Entry> entries_;
};

}  // namespace frontend
