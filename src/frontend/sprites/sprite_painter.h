#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Surface;

namespace eng {
class ContentHash;
}

namespace frontend {

// Signed distances in design units, negative inside. Design space has its origin
// at the top left with y down, like the screen.
namespace sdf {
float circle(glm::vec2 p, glm::vec2 center, float radius);
float ellipse(glm::vec2 p, glm::vec2 center, glm::vec2 radii);  // close to exact for mild shapes
float roundBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius);
float capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
float polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
float ring(glm::vec2 p, glm::vec2 center, float radius, float thickness);
std::vector<glm::vec2> star(glm::vec2 center, float outer, float inner, int points);
}  // namespace sdf

using Shape = std::function<float(glm::vec2)>;

// Part of every kept sprite's key: bump it when the painting below changes what a
// design's calls give (coverage, blending, the pixel format), so kept pictures are
// made again.
inline constexpr uint64_t kSpritePaintingVersion = 1;

// Paints anti-aliased shapes into an RGBA picture at a chosen resolution, in design
// units so one drawing makes every size of a sprite.
//
// A recording painter paints nothing: it adds each call to a hash instead (what the
// call is, its colours, and the shape's distances at a grid of design points), which
// is cheap next to painting and names what the design would paint.
class SpritePainter {
public:
    SpritePainter(glm::vec2 designSize, int pixelHeight);
    static SpritePainter recorder(glm::vec2 designSize, int pixelHeight, eng::ContentHash& into);

    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return scale_; }

    void fill(const Shape& shape, glm::vec4 color);
    // Colour runs from `top` at design y0 to `bottom` at y1.
    void fillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom, float y0, float y1);
    // The shape with a dark edge of `width` design units around it.
    void outlined(const Shape& shape, glm::vec4 color, glm::vec4 edge, float width);

    // Turns the picture grey (what a disabled button shows), keeping `keep` of its colour.
    void desaturate(float keep);

    // A new ARGB surface with the picture (the caller frees it); null when recording.
    SDL_Surface* toSurface() const;
    // The picture as 0xAARRGGBB words, row by row (empty when recording).
    std::vector<uint32_t> argb() const;

    // Distances sampled per axis when recording.
    static constexpr int kRecordedSamples = 32;

private:
    SpritePainter(glm::vec2 designSize, int pixelHeight, eng::ContentHash* record);
    void record(int op, const Shape& shape, std::initializer_list<float> values);

    template <typename ColorAt>
    void paint(const Shape& shape, ColorAt colorAt);

    int width_;
    int height_;
    float scale_;                    // pixels per design unit
    std::vector<glm::vec4> pixels_;  // straight alpha; empty when recording
    eng::ContentHash* record_ = nullptr;
};

}  // namespace frontend
