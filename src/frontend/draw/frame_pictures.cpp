/*
 * Draws upright textured quads on the CPU from pictures that SDL rendered once. draw() first turns
 * away whatever it can't reproduce, then looks up a picture by texture and by corners relative to
 * the frame's own top-left. On a miss make() has SDL render the pieces off screen, reads the
 * pixels back and sorts them into runs by alpha and blend. Later draws just walk those runs, and
 * endFrame() ages the pictures so that unused ones drop out.
 */
#include "frontend/draw/frame_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "frontend/raster/texel_blend.h"

namespace frontend {

namespace {

constexpr size_t kMostKept = 1024;  // far more pictures than a screen shows
constexpr float kLargest = 8192.0f;

// The bound keeps the later casts to int in range. NaN fails the first comparison and counts as
// not whole.
bool whole(float v) { return std::abs(v) < kLargest && v == std::floor(v); }

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameCorner(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && sameColor(a.color, b.color);
}

}  // namespace

// Entries own their pixel copies but not the textures, whose pointers serve as keys.
FramePictures::~FramePictures() = default;

void FramePictures::endFrame(int idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The count rises before the test. With idleFrames 2, a picture survives two ends of frame
        // without use and goes at the third. erase() returns the next position, so the loop must
        // not step again in that case.
        it = ++it->second.idle > idleFrames ? entries_.erase(it) : std::next(it);
    }
}

void FramePictures::noteUse(SDL_Texture* texture) {
    const auto [from, to] = entries_.equal_range(texture);
    for (auto it = from; it != to; ++it) it->second.idle = 0;
}

// Goes through all pictures of the texture even after a match, so that outdated ones are dropped
// on the way. The returned pointer stays good, because erasing other entries does not move this
// one.
FramePictures::Entry* FramePictures::find(SDL_Texture* texture, const std::vector<SDL_Vertex>& corners, int width,
                                          int height, bool smooth) {
    auto [it, to] = entries_.equal_range(texture);
    Entry* found = nullptr;
    while (it != to) {
        Entry& e = it->second;
        // Another size or filter at this address: another texture, or this one changed.
        if (e.textureWidth != width || e.textureHeight != height || e.smooth != smooth) {
            it = entries_.erase(it);
            continue;
        }
        if (found == nullptr && e.corners.size() == corners.size() &&
            std::equal(corners.begin(), corners.end(), e.corners.begin(), sameCorner)) {
            found = &e;
        }
        ++it;
    }
    return found;
}

bool FramePictures::make(Entry& e, Uint32 textureFormat, bool smooth) {
    // Another format than the texture's, so SDL takes its general blitter (the one it
    // blends stretched pieces with) rather than a plain stretch, and picks the same texels.
    const Uint32 format =
        textureFormat == SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* picture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
    if (picture == nullptr) return false;
    // The target, draw colour, blend mode and tint are all borrowed from the caller's renderer and
    // texture. Each is put back below, also when drawing or reading fails.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, picture) == 0;
    if (ok) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
        // Clears to fully transparent, so pixels that no piece covers have alpha 0 and produce no
        // run.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(e.texture, &mode);
        // Without blending, texels reach the picture with their own alpha. Blended here, they
        // would be mixed once now and again on the screen.
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
        // SDL copies a tinted upright piece with the texture modulated by the corners'
        // colour and leaves it so; put back, or the texture would be refused here for good.
        const TextureTint tint = TextureTint::of(e.texture);
        std::vector<int> indices;
        for (int q = 0; q < static_cast<int>(e.corners.size()) / 4; ++q) {
            // Two triangles for each quad, sharing the diagonal from corner 0 to corner 2: quad 1
            // gives 4, 5, 6 and 4, 6, 7.
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * q + i);
        }
        ok = SDL_RenderGeometry(renderer_, e.texture, e.corners.data(), static_cast<int>(e.corners.size()),
                                indices.data(), static_cast<int>(indices.size())) == 0;
        e.pixels.assign(static_cast<size_t>(e.width) * static_cast<size_t>(e.height), 0u);
        // Has to happen while the picture is still the render target. The pitch is in bytes, 4 a
        // pixel, and ARGB order puts alpha in the top byte, where the run search looks for it.
        ok =
            ok && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.pixels.data(), e.width * 4) == 0;
        SDL_SetTextureBlendMode(e.texture, mode);
        tint.restore(e.texture);
        // Back to the screen, whose viewport and clip SDL gives back as they were.
        SDL_SetRenderTarget(renderer_, before);
    }
    // The pixels are in ordinary memory by now, so the SDL texture is no longer needed.
    SDL_DestroyTexture(picture);
    if (!ok) return false;

    // How SDL blends each piece. A tinted piece: its general blitter. An untinted
    // one of a smooth texture: stretched aside, then copied 1:1. An untinted one with
    // nearest texels: the general blitter when stretched, the 1:1 copy when not; one
    // that may be either (to within SDL's rounding) is left to SDL.
    e.runs.clear();
    e.rest.clear();
    for (int q = 0; q < static_cast<int>(e.corners.size()) / 4; ++q) {
        const SDL_Vertex& tl = e.corners[static_cast<size_t>(4 * q)];
        // Corners go clockwise from the top left, so the third one is the bottom right.
        const SDL_Vertex& br = e.corners[static_cast<size_t>(4 * q + 2)];
        const int x0 = static_cast<int>(tl.position.x), y0 = static_cast<int>(tl.position.y);
        const int x1 = static_cast<int>(br.position.x), y1 = static_cast<int>(br.position.y);
        // Texture coordinates are fractions, so a quarter of a 64-texel width is 16 texels. Over
        // 40 pixels that is stretched; over 16 it is a 1:1 copy.
        const float texelsW = (br.tex_coord.x - tl.tex_coord.x) * static_cast<float>(e.textureWidth);
        const float texelsH = (br.tex_coord.y - tl.tex_coord.y) * static_cast<float>(e.textureHeight);
        // One corner speaks for the piece, since draw() accepts a single colour for the whole
        // frame.
        const SDL_Color c = tl.color;
        const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
        const bool stretched = std::abs(texelsW - static_cast<float>(x1 - x0)) >= 1.0f ||
                               std::abs(texelsH - static_cast<float>(y1 - y0)) >= 1.0f;
        // Differences between 0 and 1 are the doubtful ones: 16.4 texels over 16 pixels is not
        // counted as stretched, yet is not exact either, so an untinted piece with nearest texels
        // goes to `rest`.
        const bool maybeStretched = texelsW != static_cast<float>(x1 - x0) || texelsH != static_cast<float>(y1 - y0);
        Blend blend = Blend::General;
        if (!tinted && smooth) {
            blend = Blend::Copied;
        } else if (!tinted && !stretched) {
            if (maybeStretched) {
                e.rest.push_back(q);
                continue;
            }
            blend = Blend::Copied;
        }
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = e.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(e.width);
            int x = x0;
            while (x < x1) {
                // Splits the row into stretches of one kind. Alphas 0, 0, 255, 255, 255, 128 give
                // an opaque run at 2 of length 3 and a blended run at 5 of length 1, while the
                // first two pixels are passed over.
                const uint32_t a = row[x] >> 24;
                int end = x + 1;
                if (a == 0) {
                    while (end < x1 && (row[end] >> 24) == 0) ++end;
                } else if (a == 255) {
                    while (end < x1 && (row[end] >> 24) == 255) ++end;
                    e.runs.push_back({y, x, end - x, Blend::Opaque});
                } else {
                    while (end < x1 && (row[end] >> 24) != 0 && (row[end] >> 24) != 255) ++end;
                    e.runs.push_back({y, x, end - x, blend});
                }
                x = end;
            }
        }
    }
    return true;
}

bool FramePictures::draw(const SoftTarget& target, SDL_Texture* texture, const SDL_Vertex* corners, int quads,
                         std::vector<int>& rest) {
    // Emptied first, so each early return leaves no pieces behind. On false the caller still has
    // the whole frame to draw; on true only what `rest` lists.
    rest.clear();
    if (texture == nullptr || quads <= 0) return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 mr = 0, mg = 0, mb = 0, ma = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        SDL_GetTextureColorMod(texture, &mr, &mg, &mb) != 0 || SDL_GetTextureAlphaMod(texture, &ma) != 0 ||
        SDL_GetTextureScaleMode(texture, &scale) != 0) {
        return false;
    }
    // The two accepted formats carry 8 bits of alpha. Tint must come from the corner colours,
    // which are part of the lookup; texture modulation is not compared there, so a modulated
    // texture is refused.
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) || mode != SDL_BLENDMODE_BLEND ||
        mr != 255 || mg != 255 || mb != 255 || ma != 255) {
        return false;
    }
    // Collects the bounding box of all pieces, which gives the picture's size and its place on the
    // target.
    float x0 = corners[0].position.x, y0 = corners[0].position.y, x1 = x0, y1 = y0;
    for (int i = 0; i < 4 * quads; ++i) {
        const SDL_FPoint p = corners[i].position;
        if (!whole(p.x) || !whole(p.y) || !sameColor(corners[i].color, corners[0].color)) return false;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Wholly inside the viewport and the clip: SDL cuts pieces at their edges in its
    // own ways. Wholly outside the clip, nothing is drawn.
    if (x0 < 0.0f || y0 < 0.0f || x1 > static_cast<float>(target.width) || y1 > static_cast<float>(target.height) ||
        x1 <= x0 || y1 <= y0) {
        return false;
    }
    if (x1 <= static_cast<float>(target.clipX0) || y1 <= static_cast<float>(target.clipY0) ||
        x0 >= static_cast<float>(target.clipX1) || y0 >= static_cast<float>(target.clipY1)) {
        return true;
    }
    if (x0 < static_cast<float>(target.clipX0) || y0 < static_cast<float>(target.clipY0) ||
        x1 > static_cast<float>(target.clipX1) || y1 > static_cast<float>(target.clipY1)) {
        return false;
    }
    // Positions are made relative to the box, so a frame that moves from (100, 40) to (300, 200)
    // finds the same picture again. A change of size, colour or texture coordinates needs a new
    // one.
    scratch_.assign(corners, corners + 4 * quads);
    for (SDL_Vertex& v : scratch_) {
        v.position.x -= x0;
        v.position.y -= y0;
    }
    const bool smooth = scale != SDL_ScaleModeNearest;
    Entry* e = find(texture, scratch_, tw, th, smooth);
    if (e == nullptr) {
        // At the limit everything is dropped and rebuilt on demand. It happens before the new
        // entry is added, when no pointer into the map is held.
        if (entries_.size() >= kMostKept) entries_.clear();
        // Built outside the map, so a failed make() leaves no half-filled entry to be found later.
        Entry fresh{texture, tw, th, smooth, scratch_, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                    {},      {}, {}, 0};
        if (!make(fresh, format, smooth)) return false;
        e = &entries_.emplace(texture, std::move(fresh))->second;
    }
    e->idle = 0;
    const int ox = static_cast<int>(x0), oy = static_cast<int>(y0);
    for (const Run& run : e->runs) {
        // No bounds test is needed in these loops: the whole box was checked against target and
        // clip above. With the frame at x = 100, a run at 3 starts in column 103.
        uint32_t* out = target.row(oy + run.y) + ox + run.x;
        const uint32_t* in = e->pixels.data() + static_cast<size_t>(run.y) * static_cast<size_t>(e->width) + run.x;
        if (run.blend == Blend::Opaque) {
            // Full alpha hides what lies beneath, so the old pixels need not be read.
            std::memcpy(out, in, static_cast<size_t>(run.length) * sizeof(uint32_t));
        } else if (run.blend == Blend::General) {
            for (int i = 0; i < run.length; ++i) out[i] = blendGeneral(out[i], in[i]);
        } else {
            for (int i = 0; i < run.length; ++i) out[i] = blendCopied(out[i], in[i]);
        }
    }
    // Copied, since the kept picture needs its own list for the next draw.
    rest = e->rest;
    return true;
}

}  // namespace frontend
