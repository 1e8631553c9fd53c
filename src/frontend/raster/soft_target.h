#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include <SDL.h>

namespace frontend {

// The pixels SDL's software renderer is drawing into, seen through its viewport,
// for drawing on the CPU in between SDL's own calls: the same picture, so what is
// drawn here lands in the drawing order exactly where the call was made.
struct SoftTarget {
    uint32_t* pixels = nullptr;  // the viewport's top-left pixel
    int width = 0;               // the viewport's size
    int height = 0;
    int pitch = 0;  // pixels from one row to the next
    // The pixels SDL may draw (its clip rectangle within the viewport), x1 and y1
    // one past the last; the whole viewport when no clip is set.
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;

    uint32_t* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
    bool clipEmpty() const { return clipX1 <= clipX0 || clipY1 <= clipY0; }
};

// The picture `renderer` draws into now, once everything it was given has been drawn,
// if the CPU may draw there as SDL would: a software renderer drawing into `surface`
// (its own window's when null) of 32-bit RGB, no target texture, no scale, the
// viewport inside the picture. Nothing otherwise: SDL draws it all.
std::optional<SoftTarget> softTarget(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace frontend
