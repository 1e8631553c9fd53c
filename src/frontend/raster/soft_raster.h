#pragma once

#include <cstdint>

#include <SDL.h>

namespace frontend {

// One triangle of a single colour, corners in pixels of the picture drawn into.
struct FlatTriangle {
    SDL_FPoint p[3];
    SDL_Color color;
};

// Draws one-colour triangles on the CPU into a 32-bit picture with red, green and
// blue in its low three bytes (SDL's RGB888 or ARGB8888; the top byte is never read),
// pixel for pixel as SDL's software renderer draws the same triangles given to one
// SDL_RenderGeometry call: corners cut to whole pixels, a pixel drawn when its centre
// is inside by the top-left rule, two triangles in a row that make an upright
// one-colour rectangle filled as that rectangle, see-through colours blended as its
// surface blits blend them. It has none of SDL's cost per triangle (a command queued,
// a surface made for each see-through one) and tests four pixels at a time, so
// thousands of small triangles are cheap.
class SoftRaster {
public:
    // `pitch` counts pixels from one row to the next. The picture is not owned.
    SoftRaster(uint32_t* pixels, int width, int height, int pitch);

    // Draws only pixels x0..x1-1, y0..y1-1 (kept within the picture) from now on;
    // those get exactly what drawing the whole picture gives them.
    void clipTo(int x0, int y0, int x1, int y1);

    // Draws what one SDL_RenderGeometry call with these triangles (no texture, no
    // indices) draws; `blend` is the renderer's blend mode BLEND, else NONE.
    void drawRun(const FlatTriangle* triangles, int count, bool blend);

    // What SDL_RenderFillRectF draws with the blend mode NONE (`blend` false) or BLEND.
    void fillRect(const SDL_FRect& rect, SDL_Color c, bool blend);

    // Blends `c` over one pixel as SDL's blit of a see-through triangle does.
    static uint32_t blendPixel(uint32_t dst, SDL_Color c);

private:
    struct Corner {
        int x;  // whole pixels, doubled: pixel centres fall on odd numbers
        int y;
    };
    // One edge's inside test: its value at a pixel centre and its steps.
    struct Edge {
        int64_t value;
        int64_t stepX;
        int64_t stepY;
    };
    // The pixels a triangle may cover (x0..x1, y0..y1, ends excluded) and its edges'
    // tests at the first of them.
    struct Area {
        int x0, x1, y0, y1;
        Edge edges[3];
    };

    void triangle(const SDL_FPoint* p, SDL_Color c, bool blend);
    void fillTested(const Area& box, uint32_t color);
    void fillSpans(Area box, SDL_Color c, bool blend);
    void span(uint32_t* row, int from, int to, SDL_Color c, bool blend);
    static void blendFill(uint32_t* line, int count, SDL_Color c);

    uint32_t* pixels_;
    int width_;
    int height_;
    int pitch_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;  // the pixels drawn
};

}  // namespace frontend
