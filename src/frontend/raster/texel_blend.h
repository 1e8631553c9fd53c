#pragma once

#include <cstdint>

namespace frontend {

// How SDL's software renderer lays a texture's pixel (ARGB, its colour already
// modulated) over a 32-bit RGB picture, exact to the unit. It has two ways: its
// general blitter (a tinted copy, or one stretched with nearest texels), and its
// per-pixel alpha blit (an untinted 1:1 copy, which is also how a smoothly stretched
// picture lands: stretched aside first, then copied 1:1). The top byte is kept.
inline uint32_t blendGeneral(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return (dst & 0xff000000u) | (src & 0xffffffu);
    const uint32_t keep = 255 - a;
    auto mix = [&](int shift) {
        const uint32_t s = (((src >> shift) & 0xffu) * a) / 255;
        return (s + (((dst >> shift) & 0xffu) * keep) / 255) << shift;
    };
    return (dst & 0xff000000u) | mix(16) | mix(8) | mix(0);
}

inline uint32_t blendCopied(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return (dst & 0xff000000u) | (src & 0xffffffu);
    const uint32_t keep = 255 - a;
    auto mix = [&](int shift) {
        return (((((src >> shift) & 0xffu) * a) >> 8) + ((((dst >> shift) & 0xffu) * keep) >> 8)) << shift;
    };
    return (dst & 0xff000000u) | mix(16) | mix(8) | mix(0);
}

}  // namespace frontend
