/*
 * Sorts each geometry call into one of three CPU ways of drawing, or refuses it so that the caller
 * can use SDL. draw() needs the software renderer and a target it can write to; untextured calls
 * then go to flat(), textured ones to upright() and, if that declines, to turned(). Each way makes
 * its checks before it writes pixels, because a refusal promises that nothing was drawn. The
 * scratch lists are members refilled by each call that uses them, so their storage is reused.
 */
#include "frontend/draw/soft_geometry.h"

#include "frontend/raster/textured_triangles.h"

namespace frontend {

namespace {

// Bounds the pairwise corner check in flat(): 32 corners make at most 496 comparisons.
constexpr size_t kMostFlatCorners = 32;

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Quads of four corners each (top-left first, clockwise), indexed 0 1 2, 0 2 3, each
// an upright rectangle.
bool uprightQuads(std::span<const SDL_Vertex> v, std::span<const int> indices) {
    // Two quads, for example, need 8 corners and exactly 12 indices.
    if (v.empty() || v.size() % 4 != 0 || indices.size() != v.size() / 4 * 6) return false;
    for (size_t q = 0; q < v.size() / 4; ++q) {
        const int base = static_cast<int>(4 * q);
        const int pattern[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) {
            if (indices[6 * q + static_cast<size_t>(i)] != base + pattern[i]) return false;
        }
        const SDL_FPoint p0 = v[4 * q].position, p1 = v[4 * q + 1].position;
        const SDL_FPoint p2 = v[4 * q + 2].position, p3 = v[4 * q + 3].position;
        // Compared exactly, without tolerance: a slightly turned quad must not pass as upright.
        // The strict comparisons also reject empty, mirrored and NaN quads.
        if (!(p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x && p0.x < p1.x && p0.y < p3.y)) {
            return false;
        }
    }
    return true;
}

}  // namespace

SoftGeometry::SoftGeometry(SDL_Renderer* renderer, SDL_Surface* drawnInto)
    : renderer_(renderer), drawnInto_(drawnInto), pictures_(renderer), texels_(renderer) {
    SDL_RendererInfo info;
    // The flags are read only after the query has succeeded, since info is not filled in before
    // that.
    software_ =
        renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SoftGeometry::draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        SDL_BlendMode blend) {
    if (!enabled_ || !software_ || vertices.empty() || indices.empty()) return false;
    const std::optional<SoftTarget> target = softTarget(renderer_, drawnInto_);
    if (!target) return false;
    // Points at the counter of the way that drew the call; still null at the end means that none
    // did.
    uint64_t* count = nullptr;
    if (texture == nullptr) {
        if (flat(*target, vertices, indices, blend)) count = &counts_.flat;
    } else if (upright(*target, texture, vertices, indices)) {
        count = &counts_.upright;
    } else if (turned(*target, texture, vertices, indices)) {
        count = &counts_.turned;
    }
    if (count == nullptr) return false;
    ++*count;
    return true;
}

void SoftGeometry::drawWithSdl(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    const bool keepTint = software_ && texture != nullptr;
    // Has to be read before the SDL call, which can change it. Without restoring it, turned()
    // would find a modulation other than 255 and refuse this texture from then on.
    const TextureTint tint = keepTint ? TextureTint::of(texture) : TextureTint{};
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    // SDL keeps the modulation each queued copy is drawn with: the texture's may go back now.
    if (keepTint) tint.restore(texture);
}

void SoftGeometry::noteUse(SDL_Texture* texture) {
    if (texture == nullptr) return;
    pictures_.noteUse(texture);
    texels_.noteUse(texture);
}

void SoftGeometry::endFrame() {
    // Both stores are aged together, so pictures and texels of one texture follow the same idle
    // limit.
    pictures_.endFrame(kIdleFrames);
    texels_.endFrame(kIdleFrames);
}

bool SoftGeometry::flat(const SoftTarget& target, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        SDL_BlendMode blend) {
    // Other blend modes are left to SDL, as are index lists that do not divide into whole
    // triangles.
    if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) || indices.size() % 3 != 0 ||
        vertices.size() > kMostFlatCorners) {
        return false;
    }
    // SoftRaster knows corners shared with the triangle before by place, SDL by index:
    // the same when no two corners share a place.
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The whole call is drawn in the first corner's colour, so one differing corner sends it
        // to SDL.
        if (!sameColor(vertices[i].color, vertices[0].color)) return false;
        for (size_t j = 0; j < i; ++j) {
            if (vertices[i].position.x == vertices[j].position.x && vertices[i].position.y == vertices[j].position.y) {
                return false;
            }
        }
    }
    flat_.clear();
    for (size_t t = 0; t < indices.size() / 3; ++t) {
        FlatTriangle tri{};
        for (size_t c = 0; c < 3; ++c) {
            const int i = indices[3 * t + c];
            // An index outside the corners refuses the call while the triangles are still being
            // gathered, before a pixel is touched.
            if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
            tri.p[c] = vertices[static_cast<size_t>(i)].position;
        }
        tri.color = vertices[0].color;
        flat_.push_back(tri);
    }
    SoftRaster raster(target.pixels, target.width, target.height, target.pitch);
    // Limits writing to the target's clip bounds, as SDL would for its own drawing.
    raster.clipTo(target.clipX0, target.clipY0, target.clipX1, target.clipY1);
    raster.drawRun(flat_.data(), static_cast<int>(flat_.size()), blend == SDL_BLENDMODE_BLEND);
    return true;
}

bool SoftGeometry::upright(const SoftTarget& target, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    if (!uprightQuads(vertices, indices)) return false;
    const int quads = static_cast<int>(vertices.size() / 4);
    // On success rest_ names the quads that are still to be drawn; if it is empty, the call is
    // finished.
    if (!pictures_.draw(target, texture, vertices.data(), quads, rest_)) return false;
    if (rest_.empty()) return true;
    // The pieces SDL copies 1:1 (it blends those its own way).
    restVertices_.clear();
    restIndices_.clear();
    for (int q : rest_) {
        // The leftover quads are packed together and renumbered: if only quad 2 is left, its
        // corners 8 to 11 become 0 to 3.
        const int base = static_cast<int>(restVertices_.size());
        restVertices_.insert(restVertices_.end(), vertices.begin() + 4 * q, vertices.begin() + 4 * q + 4);
        for (int i : {0, 1, 2, 0, 2, 3}) restIndices_.push_back(base + i);
    }
    drawWithSdl(texture, restVertices_, restIndices_);
    // True even though SDL drew some quads, since the call as a whole is done and must not be
    // drawn again.
    return true;
}

bool SoftGeometry::turned(const SoftTarget& target, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                          std::span<const int> indices) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Goes on only for plain alpha blending with neutral modulation, because neither setting is
    // passed to drawTexturedTriangles(). A failed query also leaves the call to SDL.
    if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(texture, &r, &g, &b) != 0 || SDL_GetTextureAlphaMod(texture, &a) != 0 || r != 255 ||
        g != 255 || b != 255 || a != 255) {
        return false;
    }
    const TexelView texels = texels_.get(texture);
    if (texels.pixels == nullptr) return false;
    return drawTexturedTriangles(target, texels, vertices, indices);
}

}  // namespace frontend
