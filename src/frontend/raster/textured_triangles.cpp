#include "frontend/raster/textured_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "frontend/raster/texel_blend.h"

namespace frontend {

namespace {

// Corners within this many pixels of the viewport keep every product SDL forms
// (doubled pixels, multiplied) inside 32 bits.
constexpr float kFarthest = 8000.0f;
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
// Texels a pixel's step across may move at most.
constexpr int64_t kMostTexelStep = 1 << 16;

struct Corner {
    int x;  // whole pixels, doubled: pixel centres fall on odd numbers
    int y;
};

struct Texel {
    int x;
    int y;
};

// A triangle as SDL's triangle blitter is given it.
struct Triangle {
    Corner d[3];
    Texel s[3];
};

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }  // b > 0

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether an edge, walked from a to b, is a top or a left edge of a triangle wound
// this way: pixel centres exactly on it belong to the triangle.
bool topLeft(Corner a, Corner b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Whether SDL, looking at a triangle with the one before it, may take the two for
// an upright rectangle and copy it as one: they share exactly two corners and both
// have their right angle on the rectangle's axes. (SDL also wants one colour and
// texture coordinates in range; a pair failing only those is still left to it.)
bool mayBeRectangle(const int prev[3], const int k[3], std::span<const SDL_Vertex> v) {
    int shared = 0;
    for (int i = 0; i < 3; ++i) shared += (prev[i] == k[0] || prev[i] == k[1] || prev[i] == k[2]) ? 1 : 0;
    if (shared != 2) return false;
    auto at = [&](int i) { return v[static_cast<size_t>(i)].position; };
    const SDL_FPoint p0 = at(k[0]), p1 = at(k[1]), p2 = at(k[2]);
    int a = 0, b = 0;
    if (p0.x <= p1.x && p0.y <= p1.y) {
        a = (p0.x <= p2.x && p0.y <= p2.y) ? k[0] : k[2];
    } else {
        a = (p1.x <= p2.x && p1.y <= p2.y) ? k[1] : k[2];
    }
    if (p0.x >= p1.x && p0.y >= p1.y) {
        b = (p0.x >= p2.x && p0.y >= p2.y) ? k[0] : k[2];
    } else {
        b = (p1.x >= p2.x && p1.y >= p2.y) ? k[1] : k[2];
    }
    auto other = [&](const int* tri) {
        for (int i = 0; i < 3; ++i) {
            if (tri[i] != a && tri[i] != b) return tri[i];
        }
        return tri[2];
    };
    const SDL_FPoint pa = at(a), pb = at(b);
    auto square = [&](SDL_FPoint c) { return (pa.x == c.x && pb.y == c.y) || (pa.y == c.y && pb.x == c.x); };
    return square(at(other(k))) && square(at(other(prev)));
}

// SDL's integer corners: pixels cut toward zero and doubled, texels cut toward zero
// and pulled in from the far edges (it interpolates up to them inclusive).
bool prepare(const SDL_Vertex* v[3], int textureW, int textureH, Triangle& t) {
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint p = v[i]->position;
        if (!(std::abs(p.x) < kFarthest) || !(std::abs(p.y) < kFarthest)) return false;
        t.d[i] = {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2};
        const SDL_FPoint uv = v[i]->tex_coord;
        t.s[i] = {static_cast<int>(uv.x * static_cast<float>(textureW)),
                  static_cast<int>(uv.y * static_cast<float>(textureH))};
    }
    auto pullIn = [&](int Texel::*axis) {
        const int lo = std::min({t.s[0].*axis, t.s[1].*axis, t.s[2].*axis});
        const int hi = std::max({t.s[0].*axis, t.s[1].*axis, t.s[2].*axis});
        if (hi - lo <= 0) return;
        for (Texel& s : t.s) {
            if (s.*axis == hi) --(s.*axis);
        }
    };
    pullIn(&Texel::x);
    pullIn(&Texel::y);
    return true;
}

int64_t cross(Corner a, Corner b, int64_t cx, int64_t cy) {
    return static_cast<int64_t>(b.x - a.x) * (cy - a.y) - static_cast<int64_t>(b.y - a.y) * (cx - a.x);
}

// SDL keeps the doubled area, and the third texel corner times it, in 32 bits; the
// texel steps a pixel across stay small enough for Walk's 32-bit quotients.
bool fitsSdl(const Triangle& t) {
    const int64_t area = std::abs(cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y));
    if (area == 0) return true;  // drawn as nothing
    const Corner* d = t.d;
    const Texel* s = t.s;
    const int64_t down0 = std::abs(d[1].y - d[2].y), down1 = std::abs(d[2].y - d[0].y);
    const int64_t du = 2 * (down0 * std::abs(s[0].x - s[2].x) + down1 * std::abs(s[1].x - s[2].x));
    const int64_t dv = 2 * (down0 * std::abs(s[0].y - s[2].y) + down1 * std::abs(s[1].y - s[2].y));
    return area <= kIntMax && area * std::max(std::abs(s[2].x), std::abs(s[2].y)) <= kIntMax &&
           du <= area * kMostTexelStep && dv <= area * kMostTexelStep;
}

uint32_t tinted(uint32_t texel, SDL_Color c) {
    auto mod = [](uint32_t v, uint32_t m) { return v * m / 255; };
    return (mod(texel >> 24, c.a) << 24) | (mod((texel >> 16) & 0xffu, c.r) << 16) |
           (mod((texel >> 8) & 0xffu, c.g) << 8) | mod(texel & 0xffu, c.b);
}

// A texel coordinate along a row: the numerator SDL divides by the area, kept as a
// quotient and a remainder so each step is exact without a division. The area and
// so the remainder fit 31 bits (fitsSdl), and a remainder plus a step 32.
struct Walk {
    int32_t q;
    uint32_t r;
    int32_t dq;
    uint32_t dr;

    Walk(int64_t numerator, int64_t step, int64_t area) {
        const int64_t q64 = floorDiv(numerator, area), dq64 = floorDiv(step, area);
        q = static_cast<int32_t>(q64);
        r = static_cast<uint32_t>(numerator - q64 * area);
        dq = static_cast<int32_t>(dq64);
        dr = static_cast<uint32_t>(step - dq64 * area);
    }
    void next(uint32_t area) {
        r += dr;
        const uint32_t carry = r >= area ? 1u : 0u;
        r -= area & (0u - carry);
        q += dq + static_cast<int32_t>(carry);
    }
};

// Pixels lo..hi of one row; `Checked`: texels outside the texture are skipped
// (inside the triangle they never are, but rounding at its edges is SDL's).
template <bool Tinted, bool Checked>
void drawRow(uint32_t* out, int64_t lo, int64_t hi, Walk u, Walk v, uint32_t area, const TexelView& tex,
             SDL_Color color) {
    const uint32_t* texels = tex.pixels;
    const uint32_t texW = static_cast<uint32_t>(tex.width), texH = static_cast<uint32_t>(tex.height);
    for (int64_t x = lo; x <= hi; ++x) {
        const uint32_t tu = static_cast<uint32_t>(u.q), tv = static_cast<uint32_t>(v.q);
        u.next(area);
        v.next(area);
        if constexpr (Checked) {
            if (tu >= texW || tv >= texH) continue;
        }
        uint32_t texel = texels[static_cast<size_t>(tv) * texW + tu];
        if constexpr (Tinted) texel = tinted(texel, color);
        const uint32_t alpha = texel >> 24;
        if (alpha == 255) {
            out[x] = (out[x] & 0xff000000u) | (texel & 0xffffffu);
        } else if (alpha != 0) {
            out[x] = blendGeneral(out[x], texel);
        }
    }
}

template <bool Tinted>
void drawTriangle(const SoftTarget& target, const TexelView& tex, const Triangle& t, SDL_Color color) {
    const Corner* d = t.d;
    int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    // Pixels from the leftmost corner up to (not including) the rightmost, within the clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int x0 = std::max(minX / 2, target.clipX0), x1 = std::min(maxX / 2, target.clipX1);
    const int y0 = std::max(minY / 2, target.clipY0), y1 = std::min(maxY / 2, target.clipY1);
    if (x1 <= x0 || y1 <= y0) return;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area = std::abs(area);
    // Each edge's test at the centre of the box's first pixel and its change a pixel
    // right and a row down; the bias puts centres on a right or bottom edge outside.
    const int order[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int64_t px = 2 * static_cast<int64_t>(x0) + 1, py = 2 * static_cast<int64_t>(y0) + 1;
    int64_t w[3], stepX[3], stepY[3], bias[3];
    for (int e = 0; e < 3; ++e) {
        const Corner a = d[order[e][0]], b = d[order[e][1]];
        w[e] = sign * cross(a, b, px, py);
        stepX[e] = sign * 2 * static_cast<int64_t>(a.y - b.y);
        stepY[e] = sign * 2 * static_cast<int64_t>(b.x - a.x);
        bias[e] = topLeft(a, b, clockwise) ? 0 : -1;
    }
    // The texel coordinates' numerators: w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area.
    const Texel* s = t.s;
    const int64_t au0 = s[0].x - s[2].x, au1 = s[1].x - s[2].x, av0 = s[0].y - s[2].y, av1 = s[1].y - s[2].y;
    int64_t rowU = w[0] * au0 + w[1] * au1 + s[2].x * area;
    int64_t rowV = w[0] * av0 + w[1] * av1 + s[2].y * area;
    const int64_t uAcross = stepX[0] * au0 + stepX[1] * au1, vAcross = stepX[0] * av0 + stepX[1] * av1;
    const int64_t uDown = stepY[0] * au0 + stepY[1] * au1, vDown = stepY[0] * av0 + stepY[1] * av1;
    const int64_t last = x1 - x0 - 1;

    for (int y = y0; y < y1; ++y) {
        // The stretch of the row inside all three edges.
        int64_t lo = 0, hi = last;
        for (int e = 0; e < 3; ++e) {
            const int64_t v = w[e] + bias[e];
            if (stepX[e] > 0) {
                lo = std::max(lo, ceilDiv(-v, stepX[e]));
            } else if (stepX[e] < 0) {
                hi = std::min(hi, floorDiv(v, -stepX[e]));
            } else if (v < 0) {
                hi = -1;
            }
        }
        if (lo <= hi) {
            Walk u(rowU + lo * uAcross, uAcross, area), v(rowV + lo * vAcross, vAcross, area);
            uint32_t* out = target.row(y) + x0;
            const uint32_t a32 = static_cast<uint32_t>(area);
            // Each coordinate moves one way along the row, so when both ends of the
            // stretch name texels inside the texture every pixel between does too.
            const int64_t uEnd = floorDiv(rowU + hi * uAcross, area), vEnd = floorDiv(rowV + hi * vAcross, area);
            const bool inside = u.q >= 0 && v.q >= 0 && uEnd >= 0 && vEnd >= 0 && u.q < tex.width && v.q < tex.height &&
                                uEnd < tex.width && vEnd < tex.height;
            if (inside) {
                drawRow<Tinted, false>(out, lo, hi, u, v, a32, tex, color);
            } else {
                drawRow<Tinted, true>(out, lo, hi, u, v, a32, tex, color);
            }
        }
        for (int e = 0; e < 3; ++e) w[e] += stepY[e];
        rowU += uDown;
        rowV += vDown;
    }
}

}  // namespace

bool drawTexturedTriangles(const SoftTarget& target, const TexelView& texels, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    if (texels.pixels == nullptr || texels.width <= 0 || texels.height <= 0 || vertices.empty() ||
        indices.size() % 3 != 0) {
        return false;
    }
    const SDL_Color color = vertices[0].color;
    for (const SDL_Vertex& v : vertices) {
        if (!sameColor(v.color, color) || !(v.tex_coord.x >= 0.0f && v.tex_coord.x <= 1.0f) ||
            !(v.tex_coord.y >= 0.0f && v.tex_coord.y <= 1.0f)) {
            return false;
        }
    }
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    }
    // Everything checked before the first pixel is drawn.
    const size_t count = indices.size() / 3;
    for (size_t t = 0; t < count; ++t) {
        const int* k = indices.data() + 3 * t;
        if (t > 0 && mayBeRectangle(k - 3, k, vertices)) return false;
        const SDL_Vertex* corners[3] = {&vertices[static_cast<size_t>(k[0])], &vertices[static_cast<size_t>(k[1])],
                                        &vertices[static_cast<size_t>(k[2])]};
        Triangle tri;
        if (!prepare(corners, texels.width, texels.height, tri) || !fitsSdl(tri)) return false;
    }
    if (target.clipEmpty()) return true;
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    for (size_t t = 0; t < count; ++t) {
        const int* k = indices.data() + 3 * t;
        const SDL_Vertex* corners[3] = {&vertices[static_cast<size_t>(k[0])], &vertices[static_cast<size_t>(k[1])],
                                        &vertices[static_cast<size_t>(k[2])]};
        Triangle tri;
        prepare(corners, texels.width, texels.height, tri);
        if (plain) {
            drawTriangle<false>(target, texels, tri, color);
        } else {
            drawTriangle<true>(target, texels, tri, color);
        }
    }
    return true;
}

}  // namespace frontend
