#pragma once

#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/ui/rect.h"

namespace frontend {

// Opaque vertical gradients drawn once into a texture and copied after that. SDL's
// software renderer works out every pixel of a shaded triangle with divisions, so a
// full-width strip redrawn each frame costs more than most of the UI; the copy costs
// little. The texture holds the very pixels the triangles draw on the screen: moved
// by whole pixels, a gradient's pixels stay the same.
class GradientCache {
public:
    explicit GradientCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GradientCache();
    GradientCache(const GradientCache&) = delete;
    GradientCache& operator=(const GradientCache&) = delete;

    // Copies the gradient from `top` to `bottom` over `dst`, painting it first with
    // `paint` (given the texture's own rectangle) the first time. Returns false, having
    // drawn nothing, when it cannot: `dst` not on whole pixels, a see-through colour,
    // no textures to draw into.
    bool draw(const eng::Rect& dst, SDL_Color top, SDL_Color bottom,
              const std::function<void(const eng::Rect&)>& paint);

private:
    struct Entry {
        int width;
        int height;
        SDL_Color top;
        SDL_Color bottom;
        SDL_Texture* texture;
    };

    SDL_Texture* make(int width, int height, const std::function<void(const eng::Rect&)>& paint);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
};

}  // namespace frontend
