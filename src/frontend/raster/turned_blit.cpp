/*
 * Draws a linearly mapped picture by walking screen pixels and asking which texel each one shows.
 * The map is inverted once, the picture's corners give a screen box, and texel positions then
 * advance through that box by constant fixed-point steps. Each row is first narrowed to an
 * approximate stretch, and an exact test per pixel decides what is drawn. All refusals come before
 * the first write.
 */
#include "frontend/raster/turned_blit.h"

#include <algorithm>
#include <cmath>

#include "frontend/raster/texel_blend.h"

namespace frontend {

namespace {

constexpr int kFraction = 16;  // texel positions in 16.16 fixed point
constexpr int kLargestPicture = 2048;  // 16.16 positions a few pictures wide fit 32 bits

// Each channel is scaled by m / 255 and rounded down, so 255 leaves it unchanged and 200 tinted by
// 128 becomes 100. Alpha is scaled too, so the blend must use the result's alpha.
uint32_t tinted(uint32_t texel, SDL_Color t) {
    auto mod = [](uint32_t v, uint32_t m) { return v * m / 255; };
    return (mod(texel >> 24, t.a) << 24) | (mod((texel >> 16) & 0xffu, t.r) << 16) |
           (mod((texel >> 8) & 0xffu, t.g) << 8) | mod(texel & 0xffu, t.b);
}

}  // namespace

bool blitTurned(const SoftTarget& target, const PlacedTexels& pic, SDL_Color tint) {
    if (pic.texels == nullptr || pic.width <= 0 || pic.height <= 0 || pic.width > kLargestPicture ||
        pic.height > kLargestPicture) {
        return false;
    }
    // Screen to texels: the inverse of [across down].
    const glm::mat2 toScreen(pic.across, pic.down);
    const float det = glm::determinant(toScreen);
    // Written as a negated comparison so that a NaN determinant is refused as well; the inverse
    // below divides by this value.
    if (!(std::abs(det) > 1e-6f) || !std::isfinite(det)) return false;
    const glm::mat2 toTexels = glm::inverse(toScreen);
    // The screen box of the picture's corners.
    const glm::vec2 w = pic.across * static_cast<float>(pic.width), h = pic.down * static_cast<float>(pic.height);
    const glm::vec2 corners[4] = {pic.corner, pic.corner + w, pic.corner + h, pic.corner + w + h};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    // The end is exclusive, and the extra pixel only widens the box; pixels off the picture are
    // dropped by the range test in the inner loop.
    const int x1 = std::min(target.width, static_cast<int>(std::ceil(hi.x)) + 1);
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(hi.y)) + 1);
    // A picture wholly outside the target counts as drawn, so the caller sees no refusal.
    if (x1 <= x0 || y1 <= y0) return true;

    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const double one = static_cast<double>(1 << kFraction);
    // Texel position of the first pixel centre and its steps, in fixed point.
    const glm::vec2 start =
        toTexels * (glm::vec2(static_cast<float>(x0) + 0.5f, static_cast<float>(y0) + 0.5f) - pic.corner);
    const glm::vec2 stepX = toTexels[0], stepY = toTexels[1];
    // At double size a pixel moves half a texel, a step of 32768. Rounding is off by at most half
    // a unit per step, so 1000 steps drift by less than a hundredth of a texel.
    const int64_t du = std::llround(stepX.x * one), dv = std::llround(stepX.y * one);
    const int64_t rowDu = std::llround(stepY.x * one), rowDv = std::llround(stepY.y * one);
    int64_t rowU = std::llround(start.x * one), rowV = std::llround(start.y * one);
    const int64_t limitU = static_cast<int64_t>(pic.width) << kFraction;
    const int64_t limitV = static_cast<int64_t>(pic.height) << kFraction;
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y, rowU += rowDu, rowV += rowDv) {
        // The stretch of the row on the picture: where both texel positions are in range.
        double first = 0.0, last = count - 1;
        // Solves 0 <= at + step * x < limit for x and narrows first and last to it; min and max
        // cover steps of either sign. From -2 texels at half a texel per pixel on a 10 texel
        // picture, a is 4 and b is 24, widened to 3 and 25 so that rounding cannot lose an edge
        // pixel. A zero step never changes the position, so the row is kept or dropped whole.
        auto within = [&](int64_t at, int64_t step, int64_t limit) {
            if (step == 0) {
                if (at < 0 || at >= limit) last = -1.0;
                return;
            }
            const double a = static_cast<double>(-at) / static_cast<double>(step);
            const double b = static_cast<double>(limit - at) / static_cast<double>(step);
            first = std::max(first, std::min(a, b) - 1.0);
            last = std::min(last, std::max(a, b) + 1.0);
        };
        within(rowU, du, limitU);
        within(rowV, dv, limitV);
        if (last < first) continue;
        const int from = static_cast<int>(std::max(0.0, std::floor(first)));
        const int to = static_cast<int>(std::min(static_cast<double>(count - 1), std::ceil(last)));
        uint32_t* out = target.row(y) + x0;
        // 32-bit steps within the row: positions stay within a few pictures' widths.
        uint32_t u = static_cast<uint32_t>(rowU + du * from), v = static_cast<uint32_t>(rowV + dv * from);
        // A negative step wraps too, and unsigned addition then subtracts modulo 2^32. The limits
        // fit as well: 2048 texels make 2^27.
        const uint32_t stepU = static_cast<uint32_t>(du), stepV = static_cast<uint32_t>(dv);
        const uint32_t endU = static_cast<uint32_t>(limitU), endV = static_cast<uint32_t>(limitV);
        for (int x = from; x <= to; ++x, u += stepU, v += stepV) {
            // Negative positions wrap to large ones and fail the same test.
            if (u >= endU || v >= endV) continue;
            // The test above bounds both whole parts by the picture's size, so the index stays
            // inside its texels.
            uint32_t texel = pic.texels[(v >> kFraction) * static_cast<uint32_t>(pic.width) + (u >> kFraction)];
            if (!plain) texel = tinted(texel, tint);
            const uint32_t a = texel >> 24;
            if (a == 255) {
                out[x] = texel;
            } else if (a != 0) {
                out[x] = blendGeneral(out[x], texel);
            }
        }
    }
    return true;
}

}  // namespace frontend
