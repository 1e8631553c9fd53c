#pragma once

#include <array>
#include <span>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/ui/rect.h"
#include "frontend/draw/gradient_cache.h"
#include "frontend/draw/soft_geometry.h"
#include "frontend/sprites/sprite_atlas.h"

namespace frontend {
class FrameRecord;
}

namespace frontend {

// 0..1 to 0..255, halves rounded up (as std::lround does, without its call).
inline Uint8 toChannel(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    const float x = (v < 1.0f ? v : 1.0f) * 255.0f;
    const int whole = static_cast<int>(x);
    return static_cast<Uint8>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

inline SDL_Color toSdlColor(glm::vec4 c) {
    return SDL_Color{toChannel(c.r), toChannel(c.g), toChannel(c.b), toChannel(c.a)};
}

// Maps points of an element's unturned screen rectangle onto the screen: p ->
// to + linear * (p - from). A UI element's placement (turned, scaled, even skewed
// by a turned child in a squashed parent) is the map from its screenRect() onto
// its screenCorners().
struct Turn {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    glm::mat2 linear{1.0f};

    // A turn of `degrees` clockwise on screen about `pivot`.
    static Turn about(glm::vec2 pivot, float clockwiseDegrees);
    // The map taking `rect`'s top-left, top-right and bottom-left corners onto
    // corners[0], [1] and [3] (UiRect::screenCorners order).
    static Turn onto(const eng::Rect& rect, const std::array<glm::vec2, 4>& corners);

    glm::vec2 apply(glm::vec2 p) const { return to + linear * (p - from); }
    // Only moves points (no turn, scale or skew).
    bool straight() const;
};

// The part of a texture a rectangle shows (0..1).
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Draws 2-D pictures as triangles (SDL_RenderGeometry) in the current viewport's
// pixels: plain and textured rectangles, nine-slice frames, pie fills, polygons.
// Every rectangle is given unturned, with an optional clip rectangle in the same
// unturned space (how fill amounts cut a picture), then turned.
//
// On SDL's software renderer most calls are drawn on the CPU instead, pixel for
// pixel as SDL would draw them (SoftGeometry), when drawn and when replayed alike.
class Painter2D {
public:
    // `drawnInto`: the surface a software renderer made for a surface draws into
    // (a window's renderer is found to draw into the window's).
    explicit Painter2D(SDL_Renderer* renderer, SDL_Surface* drawnInto = nullptr);
    SDL_Renderer* renderer() const { return renderer_; }
    // While set, every drawing call goes into `into` instead of onto the screen, and
    // is kept for replay().
    void recordInto(FrameRecord* into);
    // Draws what was recorded last, as it would have been drawn then; with `clip`
    // (viewport pixels, the renderer's clip rectangle), calls that cannot reach it
    // are left out.
    void replay(const SDL_Rect* clip = nullptr);
    // Off: SDL draws everything, as with an accelerated renderer.
    void setCpuDrawing(bool on) { soft_.setEnabled(on); }
    // Call once a frame, after presenting: what the CPU drawing keeps and has not used
    // for a few frames is forgotten.
    void endFrame() { soft_.endFrame(); }
    const SoftGeometry& soft() const { return soft_; }

    void rect(const Turn& turn, const eng::Rect& dst, glm::vec4 color, const eng::Rect* clip = nullptr);
    void image(const Turn& turn, const eng::Rect& dst, const SpriteLevel& level, UvRect uv, glm::vec4 color,
               const eng::Rect* clip = nullptr);
    // Corners keep `borderPixels` on screen (at most half the rectangle) and show
    // `borderUv` of the texture; the edges and the middle stretch.
    void frame(const Turn& turn, const eng::Rect& dst, const SpriteLevel& level, float borderPixels, glm::vec2 borderUv,
               glm::vec4 color, const eng::Rect* clip = nullptr);
    // The part of the rectangle swept from 12 o'clock clockwise (or counter-clockwise)
    // through `fill` of a full turn; the texture (may be null) is stretched over it.
    void pie(const Turn& turn, const eng::Rect& dst, SDL_Texture* texture, float fill, bool counterClockwise,
             glm::vec4 color);
    // A convex polygon in screen pixels.
    void convex(const std::vector<glm::vec2>& points, glm::vec4 color);
    void verticalGradient(const eng::Rect& dst, glm::vec4 top, glm::vec4 bottom);

private:
    void addQuad(const Turn& turn, eng::Rect dst, UvRect uv, SDL_Color color, const eng::Rect* clip);
    void gradientQuad(const eng::Rect& dst, SDL_Color top, SDL_Color bottom);
    void gradientQuadVertices(const eng::Rect& dst, SDL_Color top, SDL_Color bottom);
    void submit(SDL_Texture* texture);
    // One SDL_RenderGeometry call: on the CPU when it can be, else by SDL.
    void drawGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    SoftGeometry soft_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    GradientCache gradients_;
    FrameRecord* record_ = nullptr;
    // What the last recording drew: geometry (vertices and indices in the kept lists)
    // or a gradient.
    struct Kept {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool gradient = false;
        eng::Rect dst{};
        glm::vec4 top{0.0f}, bottom{0.0f};
        SDL_FRect reach{};  // every corner lies in it
    };
    std::vector<Kept> kept_;
    std::vector<SDL_Vertex> keptVertices_;
    std::vector<int> keptIndices_;
};

}  // namespace frontend
