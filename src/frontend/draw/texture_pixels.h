#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace frontend {

// The texels of textures the CPU draws from, read back from SDL once and kept while
// they are drawn: a texture not drawn from during a whole frame is forgotten at the
// start of the next (its texture may be gone by then, and its address taken by
// another).
class TexturePixels {
public:
    explicit TexturePixels(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Texels {
        const uint32_t* pixels = nullptr;  // ARGB, rows of `width`
        int width = 0;
        int height = 0;
    };
    // Null pixels when the texture cannot be read.
    Texels get(SDL_Texture* texture);
    // Call at the start of each frame.
    void newFrame();

    size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        std::vector<uint32_t> pixels;
        bool used;
    };

    bool read(Entry& e);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
};

}  // namespace frontend
