#include "frontend/raster/soft_raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace frontend {

namespace {

// Corners further out than this are not drawn (SDL's own integer maths would
// overflow long before).
constexpr float kFarthest = 1.0e6f;
// Triangles with every corner nearer than this (in doubled pixels) have tests that
// fit 32 bits with room to spare.
constexpr int kSmallReach = 1 << 13;

uint32_t rgb(SDL_Color c) {
    return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
}

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether an edge, walked from a to b, is a top or a left edge of a triangle wound
// this way: pixel centres exactly on it belong to the triangle.
bool topLeft(int ax, int ay, int bx, int by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

}  // namespace

SoftRaster::SoftRaster(uint32_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch), clipX1_(width), clipY1_(height) {
    assert(pixels != nullptr || width <= 0 || height <= 0);
    assert(pitch >= width);
}

void SoftRaster::clipTo(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, width_);
    clipY0_ = std::clamp(y0, 0, height_);
    clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY1_ = std::clamp(y1, clipY0_, height_);
}

uint32_t SoftRaster::blendPixel(uint32_t dst, SDL_Color c) {
    const uint32_t a = c.a;
    if (a == 0) return dst;
    if (a == 255) return rgb(c);
    const uint32_t keep = 255 - a;
    auto mix = [&](uint32_t s, int shift) {
        const uint32_t d = (dst >> shift) & 0xffu;
        return (((s * a) >> 8) + ((d * keep) >> 8)) << shift;
    };
    return (dst & 0xff000000u) | mix(c.r, 16) | mix(c.g, 8) | mix(c.b, 0);
}

void SoftRaster::span(uint32_t* row, int from, int to, SDL_Color c, bool blend) {
    if (!blend) {
        std::fill(row + from, row + to + 1, rgb(c));
        return;
    }
    for (int x = from; x <= to; ++x) row[x] = blendPixel(row[x], c);
}

void SoftRaster::triangle(const SDL_FPoint* p, SDL_Color c, bool blend) {
    Corner d[3];
    for (int i = 0; i < 3; ++i) {
        if (!(std::abs(p[i].x) < kFarthest) || !(std::abs(p[i].y) < kFarthest)) return;
        d[i] = {static_cast<int>(p[i].x) * 2, static_cast<int>(p[i].y) * 2};
    }
    const int64_t area = static_cast<int64_t>(d[1].x - d[0].x) * (d[2].y - d[0].y) -
                         static_cast<int64_t>(d[1].y - d[0].y) * (d[2].x - d[0].x);
    if (area == 0) return;
    // A see-through triangle with no colour leaves every pixel as it was.
    if (blend && c.a == 0) return;
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // Pixels from the leftmost corner up to (not including) the rightmost.
    Area box{std::max(minX / 2, clipX0_),
             std::min(maxX / 2, clipX1_),
             std::max(minY / 2, clipY0_),
             std::min(maxY / 2, clipY1_),
             {}};
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return;

    // Each edge's test at the centre of the box's first pixel, bias included, and
    // its change a pixel to the right and a row down; a pixel is drawn when all
    // three are at least zero.
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    const int order[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int64_t px = 2 * static_cast<int64_t>(box.x0) + 1, py = 2 * static_cast<int64_t>(box.y0) + 1;
    for (int e = 0; e < 3; ++e) {
        const Corner& a = d[order[e][0]];
        const Corner& b = d[order[e][1]];
        const int64_t dx = b.x - a.x, dy = b.y - a.y;
        const int64_t bias = topLeft(a.x, a.y, b.x, b.y, clockwise) ? 0 : -1;
        box.edges[e] = {sign * (dx * (py - a.y) - dy * (px - a.x)) + bias, -sign * dy * 2, sign * dx * 2};
    }
    const bool small = std::max(std::abs(maxX), std::abs(minX)) < kSmallReach &&
                       std::max(std::abs(maxY), std::abs(minY)) < kSmallReach;
    if (!blend && small) {
        fillTested(box, rgb(c));
    } else {
        fillSpans(box, c, blend);
    }
}

void SoftRaster::fillTested(const Area& box, uint32_t color) {
    // Every pixel of the box tested, four at a time; pixels past the box's right end
    // (up to the picture's or the clip's) fail the test and are written back unchanged.
    using Lanes = int32_t __attribute__((vector_size(16)));
    using Pixels = uint32_t __attribute__((vector_size(16)));
    const Lanes step{0, 1, 2, 3};
    Lanes row[3], across[3];
    int32_t down[3];
    for (int e = 0; e < 3; ++e) {
        const int32_t sx = static_cast<int32_t>(box.edges[e].stepX);
        row[e] = static_cast<int32_t>(box.edges[e].value) + sx * step;
        across[e] = Lanes{} + 4 * sx;
        down[e] = static_cast<int32_t>(box.edges[e].stepY);
    }
    const Pixels fill = Pixels{} + color;
    const int fullEnd = box.x0 + ((std::min(box.x1 + 3, clipX1_) - box.x0) / 4) * 4;
    uint32_t* line = pixels_ + static_cast<ptrdiff_t>(box.y0) * pitch_;
    for (int y = box.y0; y < box.y1; ++y, line += pitch_) {
        Lanes w0 = row[0], w1 = row[1], w2 = row[2];
        int x = box.x0;
        for (; x < fullEnd; x += 4) {
            const Pixels inside = reinterpret_cast<Pixels>((w0 | w1 | w2) >= 0);
            Pixels old;
            std::memcpy(&old, line + x, sizeof old);
            const Pixels out = (old & ~inside) | (fill & inside);
            std::memcpy(line + x, &out, sizeof out);
            w0 += across[0];
            w1 += across[1];
            w2 += across[2];
        }
        // At the picture's right edge, one pixel at a time.
        for (int lane = 0; x < box.x1; ++x, ++lane) {
            if ((w0[lane] | w1[lane] | w2[lane]) >= 0) line[x] = color;
        }
        for (int e = 0; e < 3; ++e) row[e] += down[e];
    }
}

void SoftRaster::fillSpans(Area box, SDL_Color c, bool blend) {
    // An edge whose test grows along the row bounds the span on the left, one whose
    // test falls on the right; a level edge keeps or drops whole rows. Where each
    // crosses a row is first guessed by multiplication, then settled by comparing.
    struct Bound {
        Edge edge;
        double perStep;  // 1 / |stepX|
    };
    Bound left[3], right[3], level[3];
    int lefts = 0, rights = 0, levels = 0;
    for (const Edge& e : box.edges) {
        const double per = e.stepX != 0 ? 1.0 / static_cast<double>(e.stepX < 0 ? -e.stepX : e.stepX) : 0.0;
        if (e.stepX > 0) {
            left[lefts++] = {e, per};
        } else if (e.stepX < 0) {
            right[rights++] = {e, per};
        } else {
            level[levels++] = {e, per};
        }
    }
    const int64_t last = box.x1 - box.x0 - 1;
    uint32_t* row = pixels_ + static_cast<ptrdiff_t>(box.y0) * pitch_;
    for (int y = box.y0; y < box.y1; ++y, row += pitch_) {
        int64_t lo = 0, hi = last;
        bool keep = true;
        for (int i = 0; i < levels; ++i) {
            keep = keep && level[i].edge.value >= 0;
            level[i].edge.value += level[i].edge.stepY;
        }
        for (int i = 0; i < lefts; ++i) {
            Edge& e = left[i].edge;
            const int64_t v = e.value, s = e.stepX;
            e.value += e.stepY;
            // The first t with v + s * t >= 0; the guess is at most two away.
            int64_t t = static_cast<int64_t>(static_cast<double>(-v) * left[i].perStep);
            t += v + s * t < 0;
            t += v + s * t < 0;
            t -= v + s * (t - 1) >= 0;
            lo = std::max(lo, t);
        }
        for (int i = 0; i < rights; ++i) {
            Edge& e = right[i].edge;
            const int64_t v = e.value, s = e.stepX;
            e.value += e.stepY;
            // The last t with v + s * t >= 0 (s is negative).
            int64_t t = static_cast<int64_t>(static_cast<double>(v) * right[i].perStep);
            t -= v + s * t < 0;
            t -= v + s * t < 0;
            t += v + s * (t + 1) >= 0;
            hi = std::min(hi, t);
        }
        if (keep && lo <= hi) span(row, box.x0 + static_cast<int>(lo), box.x0 + static_cast<int>(hi), c, blend);
    }
}

void SoftRaster::fillRect(const SDL_FRect& rect, SDL_Color c, bool blend) {
    if (!(std::abs(rect.x) < kFarthest && std::abs(rect.y) < kFarthest && std::abs(rect.w) < kFarthest &&
          std::abs(rect.h) < kFarthest)) {
        return;
    }
    // Cut to whole pixels from the top-left corner, at least one pixel each way.
    const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
    const int x0 = std::max(x, clipX0_), x1 = std::min(x + std::max(static_cast<int>(rect.w), 1), clipX1_);
    const int y0 = std::max(y, clipY0_), y1 = std::min(y + std::max(static_cast<int>(rect.h), 1), clipY1_);
    if (x1 <= x0 || y1 <= y0) return;
    if (!blend || c.a == 255) {
        for (int row = y0; row < y1; ++row) span(pixels_ + static_cast<ptrdiff_t>(row) * pitch_, x0, x1 - 1, c, false);
        return;
    }
    for (int row = y0; row < y1; ++row) blendFill(pixels_ + static_cast<ptrdiff_t>(row) * pitch_ + x0, x1 - x0, c);
}

void SoftRaster::blendFill(uint32_t* line, int count, SDL_Color c) {
    // A blended fill weighs the colour by its alpha first.
    const uint32_t a = c.a, keep = 255 - a;
    auto weigh = [a](uint32_t v) { return v * a / 255; };
    const uint32_t r = weigh(c.r), g = weigh(c.g), b = weigh(c.b);
    int px = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: v * keep / 255 is exactly
    // (v * keep * 0x8081) >> 23 for every 16-bit product.
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i add = _mm_setr_epi16(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 0,
                                       static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 0);
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; px + 4 <= count; px += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + px));
        auto half = [&](__m128i v) {
            v = _mm_mullo_epi16(v, weight);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(v, magic), 7), add);
        };
        const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
        const __m128i out = _mm_or_si128(_mm_and_si128(d, top), _mm_andnot_si128(top, mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + px), out);
    }
#endif
    for (; px < count; ++px) {
        const uint32_t d = line[px];
        const uint32_t dr = (d >> 16) & 0xffu, dg = (d >> 8) & 0xffu, db = d & 0xffu;
        line[px] =
            (d & 0xff000000u) | ((dr * keep / 255 + r) << 16) | ((dg * keep / 255 + g) << 8) | (db * keep / 255 + b);
    }
}

void SoftRaster::drawRun(const FlatTriangle* triangles, int count, bool blend) {
    // SDL looks at each triangle with the one before it: when the two share exactly
    // two corners (same place, same colour) and make an upright rectangle of one
    // colour, it fills the rectangle instead and starts afresh with the next one.
    // Corners are named by their index in the call, a corner equal to one of the
    // previous triangle's by that one's name.
    int prev[3] = {-1, -1, -1};
    SDL_FPoint prevAt[3] = {};
    SDL_Color prevColor{};
    auto samePlace = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
    for (int t = 0; t < count; ++t) {
        const FlatTriangle& tri = triangles[t];
        int k[3] = {3 * t, 3 * t + 1, 3 * t + 2};
        const bool follows = prev[0] != -1;
        if (follows && sameColor(tri.color, prevColor)) {
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    if (samePlace(tri.p[i], prevAt[j])) {
                        k[i] = prev[j];
                        break;
                    }
                }
            }
        }
        if (!follows) {
            std::copy(k, k + 3, prev);
            std::copy(tri.p, tri.p + 3, prevAt);
            prevColor = tri.color;
            continue;
        }
        int shared = 0;
        for (int j : prev) shared += (j == k[0] || j == k[1] || j == k[2]) ? 1 : 0;
        // Sharing two corners means the same colour too.
        bool quad = shared == 2;
        SDL_FPoint pa{}, pb{};
        if (quad) {
            const SDL_FPoint p0 = tri.p[0], p1 = tri.p[1], p2 = tri.p[2];
            int a = 0, b = 0;
            if (p0.x <= p1.x && p0.y <= p1.y) {
                a = (p0.x <= p2.x && p0.y <= p2.y) ? 0 : 2;
            } else {
                a = (p1.x <= p2.x && p1.y <= p2.y) ? 1 : 2;
            }
            if (p0.x >= p1.x && p0.y >= p1.y) {
                b = (p0.x >= p2.x && p0.y >= p2.y) ? 0 : 2;
            } else {
                b = (p1.x >= p2.x && p1.y >= p2.y) ? 1 : 2;
            }
            const int ka = k[a], kb = k[b];
            // The third corner of this triangle and of the previous one.
            SDL_FPoint pc = tri.p[2], pc2 = prevAt[2];
            for (int i = 0; i < 3; ++i) {
                if (k[i] != ka && k[i] != kb) {
                    pc = tri.p[i];
                    break;
                }
            }
            for (int i = 0; i < 3; ++i) {
                if (prev[i] != ka && prev[i] != kb) {
                    pc2 = prevAt[i];
                    break;
                }
            }
            pa = tri.p[a];
            pb = tri.p[b];
            auto square = [&](SDL_FPoint c) { return (pa.x == c.x && pb.y == c.y) || (pa.y == c.y && pb.x == c.x); };
            quad = square(pc) && square(pc2);
        }
        if (quad) {
            const SDL_FRect r{pa.x, pa.y, pb.x - pa.x, pb.y - pa.y};
            // Filled blended whatever the run's mode.
            if (r.w != 0.0f && r.h != 0.0f) fillRect(r, tri.color, true);
            prev[0] = -1;
        } else {
            triangle(prevAt, prevColor, blend);
            std::copy(k, k + 3, prev);
            std::copy(tri.p, tri.p + 3, prevAt);
            prevColor = tri.color;
        }
    }
    if (prev[0] != -1) triangle(prevAt, prevColor, blend);
}

}  // namespace frontend
