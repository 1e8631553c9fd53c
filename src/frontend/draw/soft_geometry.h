#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "frontend/draw/frame_pictures.h"
#include "frontend/draw/texture_pixels.h"
#include "frontend/raster/soft_raster.h"
#include "frontend/raster/soft_target.h"

namespace frontend {

// SDL_RenderGeometry calls drawn on the CPU into SDL's software renderer's own
// picture, pixel for pixel as SDL draws them, where that is much cheaper than SDL:
//  - one-colour triangles (a panel's dim, bars) through SoftRaster;
//  - upright textured rectangles on whole pixels (nine-slice windows, pictures,
//    texts) from FramePictures;
//  - other textured triangles (the turned lucky wheel and its labels) by
//    drawTexturedTriangles, from the texture's texels read back once.
// Anything else, and everything with another renderer, is left to SDL. What is
// kept (texel pictures, texels) is forgotten once unused for kIdleFrames frames:
// the texture it came from may be gone by then and its address taken by another.
// A texture drawn through here must therefore keep its texels while it lives, and
// live at least that long after its last use (the text cache keeps its pictures
// for seconds).
class SoftGeometry {
public:
    static constexpr int kIdleFrames = 2;

    // `drawnInto`: the surface a software renderer made for a surface draws into
    // (a window's renderer is found to draw into the window's).
    SoftGeometry(SDL_Renderer* renderer, SDL_Surface* drawnInto);

    // Off: draw() leaves everything to SDL, as with an accelerated renderer.
    void setEnabled(bool on) { enabled_ = on; }

    // Draws one call as SDL_RenderGeometry would now (`blend`: the renderer's draw
    // blend mode, which SDL uses for untextured triangles). False, having drawn
    // nothing: SDL is to draw it.
    bool draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              SDL_BlendMode blend);
    // Draws one call with SDL_RenderGeometry, as it is. On the software renderer the
    // texture's modulation is put back afterwards (SDL leaves it at the corners'
    // colour when it copies an upright piece), so the texture may be drawn here again.
    void drawWithSdl(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // A call recorded for drawing later: what it is drawn from counts as used.
    void noteUse(SDL_Texture* texture);
    // Call once a frame, after presenting.
    void endFrame();

    size_t keptPictures() const { return pictures_.kept(); }
    size_t keptTexels() const { return texels_.kept(); }
    // Calls drawn on the CPU so far, by way.
    struct Counts {
        uint64_t flat = 0, upright = 0, turned = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    bool flat(const SoftTarget& target, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              SDL_BlendMode blend);
    bool upright(const SoftTarget& target, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices);
    bool turned(const SoftTarget& target, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);

    SDL_Renderer* renderer_;
    SDL_Surface* drawnInto_;
    bool software_ = false;
    bool enabled_ = true;
    FramePictures pictures_;
    TexturePixels texels_;
    std::vector<FlatTriangle> flat_;
    std::vector<int> rest_;
    std::vector<SDL_Vertex> restVertices_;
    std::vector<int> restIndices_;
    Counts counts_;
};

}  // namespace frontend
