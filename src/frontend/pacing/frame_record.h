#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>

namespace frontend {

// A rectangle of whole pixels; empty when either side is 0 or less.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last pixel

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect united(const PixelRect& o) const;
    PixelRect clipped(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// What one frame would draw, as a list of items: each drawing call's pixels (a
// rectangle holding everything it can touch) and a digest of everything that
// decides them (corners, colours, texture, blend mode). Two frames whose items are
// the same, in the same order, draw the same picture; where they differ, damage()
// says which pixels can change. Items are kept in viewport pixels.
class FrameRecord {
public:
    void clear() { items_.clear(); }
    bool emptyList() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

    // Triangles with these corners, one colour per corner and texture coordinates.
    // Textured ones are drawn whole or not at all: SDL's software renderer copies an
    // upright textured rectangle as a scaled blit, and a blit cut by the clip
    // rectangle samples its texture at other points than the whole one.
    void addGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                     SDL_BlendMode blend);
    // One-colour triangles (three points each).
    void addTriangles(std::span<const SDL_FPoint> points, SDL_Color color, SDL_BlendMode blend);
    // Anything else, known by a digest and the pixels it may touch; `uncut`: it must
    // be drawn whole (see addGeometry), else any part of it is drawn as in the whole.
    void addItem(uint64_t digest, PixelRect pixels, bool uncut = false);

    // The pixels that may differ between a picture of `before` and one of this
    // record (nothing: the same picture). An item counts as unchanged when it has its
    // twin in `before`, with the twins of the items before it earlier still. The
    // damage is grown until it cuts no item that must be drawn whole.
    std::optional<PixelRect> damage(const FrameRecord& before) const;

private:
    struct Item {
        uint64_t digest;
        PixelRect pixels;
        bool uncut;
        bool operator==(const Item&) const = default;
    };
    PixelRect grownOverUncut(PixelRect damage) const;
    std::vector<Item> items_;
    // Working room of damage(), kept between frames.
    mutable std::vector<std::pair<uint64_t, size_t>> sorted_;
    mutable std::vector<char> matched_;
};

}  // namespace frontend
