/*
 * Paints pictures from shapes given as signed distances in design units, negative inside and
 * positive outside. The fills pass through paint, which turns distance into soft-edged coverage
 * and blends over what is already there, so the order of calls matters. A painter made by recorder
 * has no pixels: the same calls feed a content hash instead, which lets a design be identified
 * without painting it. argb and toSurface convert the finished float pixels to 32-bit words.
 */
#include "frontend/sprites/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/gtc/constants.hpp>

#include "engine/files/content_hash.h"

namespace frontend {

namespace sdf {

float circle(glm::vec2 p, glm::vec2 center, float radius) { return glm::length(p - center) - radius; }

// Exact on the outline, an estimate elsewhere: with radii (20, 10), a point 30 to the right of the
// centre gives 5, though the outline is 10 away. Both radii must be non-zero.
float ellipse(glm::vec2 p, glm::vec2 center, glm::vec2 radii) {
    const glm::vec2 q = (p - center) / radii;
    const float k = glm::length(q);
    return (k - 1.0f) * std::min(radii.x, radii.y);
}

float roundBox(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius) {
    radius = std::min(radius, std::min(halfSize.x, halfSize.y));
    // q is measured from the box shrunk by the radius. The length term rounds the corners and the
    // min term gives the depth inside: half size (10, 5) with radius 2 gives -3 - 2 = -5 at the
    // centre.
    const glm::vec2 q = glm::abs(p - center) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The nearest point on the segment, as a fraction from a to b. The floor under the divisor
    // lets a equal b, which gives a circle.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

// Needs at least one point, as v[0] is read straight away. The last point joins the first, and
// distances stay squared until the return.
float polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Distance to the nearest edge, signed by the even-odd crossing rule.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Flips the sign for each edge crossed on one side of p. An edge counts its lower end but
        // not its upper one, so a corner level with p is not counted twice where the outline
        // passes through it.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// The band straddles the radius: radius 10 with thickness 4 covers 8 to 12.
float ring(glm::vec2 p, glm::vec2 center, float radius, float thickness) {
    return std::abs(glm::length(p - center) - radius) - thickness * 0.5f;
}

std::vector<glm::vec2> star(glm::vec2 center, float outer, float inner, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downwards. Five points give ten corners, 36 degrees
        // apart, outer and inner in turn.
        const float a = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(center + glm::vec2(std::sin(a), -std::cos(a)) * r);
    }
    return out;
}

}  // namespace sdf

SpritePainter::SpritePainter(glm::vec2 designSize, int pixelHeight) : SpritePainter(designSize, pixelHeight, nullptr) {}

// Only the height sets the scale: a 100x50 design at 64 pixels has scale 1.28 and width 128. A
// recorder gets an empty pixel buffer, so every painting call must branch on record_ first.
SpritePainter::SpritePainter(glm::vec2 designSize, int pixelHeight, eng::ContentHash* record)
    : width_(std::max(1, static_cast<int>(std::lround(designSize.x * static_cast<float>(pixelHeight) / designSize.y)))),
      height_(std::max(1, pixelHeight)),
      scale_(static_cast<float>(pixelHeight) / designSize.y),
      pixels_(record != nullptr ? 0 : static_cast<size_t>(width_) * static_cast<size_t>(height_), glm::vec4(0.0f)),
      record_(record) {
    if (record_ != nullptr) record_->i32(width_).i32(height_);
}

SpritePainter SpritePainter::recorder(glm::vec2 designSize, int pixelHeight, eng::ContentHash& into) {
    return SpritePainter(designSize, pixelHeight, &into);
}

// A shape is a function and cannot be hashed itself, so its distances on a grid across the design
// stand for it. The op number keeps different calls with equal values apart; renumbering changes
// the keys.
void SpritePainter::record(int op, const Shape& shape, std::initializer_list<float> values) {
    record_->i32(op);
    for (float v : values) record_->f32(v);
    if (!shape) return;
    const float w = static_cast<float>(width_) / scale_, h = static_cast<float>(height_) / scale_;
    for (int j = 0; j < kRecordedSamples; ++j) {
        for (int i = 0; i < kRecordedSamples; ++i) {
            const glm::vec2 p((static_cast<float>(i) + 0.5f) * w / kRecordedSamples,
                              (static_cast<float>(j) + 0.5f) * h / kRecordedSamples);
            record_->f32(shape(p));
        }
    }
}

template <typename ColorAt>
void SpritePainter::paint(const Shape& shape, ColorAt colorAt) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_);
            // Softens the edge over one pixel: a centre on the outline gets 0.5, one half a pixel
            // inside gets 1 and one half a pixel outside gets 0.
            const float coverage = std::clamp(0.5f - shape(p) * scale_, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const glm::vec4 src = colorAt(p);
            const float a = src.a * coverage;
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
            const float outA = a + dst.a * (1.0f - a);
            if (outA <= 0.0f) continue;
            // Colours are stored without alpha multiplied in, hence the division, which the check
            // above keeps from being by zero. Half-transparent white over opaque black gives grey
            // 0.5 with alpha 1.
            const glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
            dst = glm::vec4(rgb, outA);
        }
    }
}

void SpritePainter::fill(const Shape& shape, glm::vec4 color) {
    if (record_ != nullptr) return record(1, shape, {color.r, color.g, color.b, color.a});
    paint(shape, [&](glm::vec2) { return color; });
}

void SpritePainter::fillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
    if (record_ != nullptr) {
        return record(2, shape, {top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a, y0, y1});
    }
    paint(shape, [&](glm::vec2 p) {
        const float t = std::clamp((p.y - y0) / std::max(y1 - y0, 1e-6f), 0.0f, 1.0f);
        return glm::mix(top, bottom, t);
    });
}

void SpritePainter::outlined(const Shape& shape, glm::vec4 color, glm::vec4 edge, float width) {
    // The grown shape goes first so that the second fill covers its middle, leaving a band of the
    // given width outside the shape. A recorder sees two plain fills.
    fill([&](glm::vec2 p) { return shape(p) - width; }, edge);
    fill(shape, color);
}

// Changes only what has been painted so far, so it belongs after the last fill. With keep 0.12,
// pure red has l 0.3 and grey 0.355, and ends as about (0.43, 0.31, 0.31).
void SpritePainter::desaturate(float keep) {
    if (record_ != nullptr) return record(3, {}, {keep});
    for (glm::vec4& c : pixels_) {
        const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = glm::vec4(glm::mix(glm::vec3(l * 0.85f + 0.1f), glm::vec3(c), keep), c.a);
    }
}

std::vector<uint32_t> SpritePainter::argb() const {
    std::vector<uint32_t> out(pixels_.size());
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Clamped so that each channel fits its eight bits and cannot spill into the next.
        const glm::vec4 c = glm::clamp(pixels_[i], 0.0f, 1.0f);
        out[i] = (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
    return out;
}

// The caller owns the surface and must free it. Null for a recorder or when SDL cannot create one.
SDL_Surface* SpritePainter::toSurface() const {
    if (record_ != nullptr) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return nullptr;
    const std::vector<uint32_t> words = argb();
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, row);
    }
    return s;
}

}  // namespace frontend
