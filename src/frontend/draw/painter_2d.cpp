/*
 * Turns rectangles, frames, pies and polygons into triangles, collects them in vertices_ and
 * indices_, and hands them over as one call through submit(). While a recording is set, submit()
 * and verticalGradient() store the call in the frame record and in the kept lists instead of
 * drawing, and replay() later draws from those lists. Drawing tries the CPU way first and SDL
 * second. The two collecting lists are shared by all shapes and are empty between calls, which the
 * shapes that number their corners from 0 rely on.
 */
#include "frontend/draw/painter_2d.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "frontend/pacing/frame_record.h"

namespace frontend {

namespace {

// SDL refuses a whole draw call when any texture coordinate leaves 0..1, which
// rounding to pixels can do by a hair.
SDL_Vertex vertex(glm::vec2 p, SDL_Color c, glm::vec2 uv) {
    uv = glm::clamp(uv, glm::vec2(0.0f), glm::vec2(1.0f));
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{uv.x, uv.y}};
}

}  // namespace

Painter2D::Painter2D(SDL_Renderer* renderer, SDL_Surface* drawnInto)
    : renderer_(renderer), soft_(renderer, drawnInto), gradients_(renderer) {}

void Painter2D::drawGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                             SDL_BlendMode blend) {
    // A false answer means nothing was drawn, so handing the same call to SDL cannot draw it
    // twice.
    if (soft_.draw(texture, vertices, indices, blend)) return;
    soft_.drawWithSdl(texture, vertices, indices);
}

Turn Turn::about(glm::vec2 pivot, float clockwiseDegrees) {
    const float a = glm::radians(clockwiseDegrees);
    // At 90 degrees c is 0 and s is 1, so the first column is (0, 1): a point to the right of the
    // pivot moves below it.
    const float c = std::cos(a), s = std::sin(a);
    // Columns: where +x and +y go. With y pointing down this turns clockwise on screen.
    return Turn{pivot, pivot, glm::mat2(c, s, -s, c)};
}

Turn Turn::onto(const eng::Rect& rect, const std::array<glm::vec2, 4>& corners) {
    // Written with a negation so that NaN is caught too; an empty rectangle would divide by zero
    // below, and gets the map that changes nothing.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return Turn{};
    // Each column is the screen step for one unturned pixel: a 100 wide rectangle whose top edge
    // runs by (0, 50) on screen gets (0, 0.5) as its first column. The third corner is not read,
    // since three points fix the map.
    return Turn{{rect.x, rect.y},
                corners[0],
                glm::mat2((corners[1] - corners[0]) / rect.width, (corners[3] - corners[0]) / rect.height)};
}

bool Turn::straight() const {
    // Allows for rounding in the matrix: across 1000 pixels a term off by this much shifts a point
    // by 0.1 pixel.
    constexpr float e = 1e-4f;
    return std::abs(linear[0][0] - 1.0f) < e && std::abs(linear[1][1] - 1.0f) < e && std::abs(linear[0][1]) < e &&
           std::abs(linear[1][0]) < e;
}

// Adds one rectangle to the collected call without drawing it. The clip is applied before the
// turn, because both rectangles are in unturned space, and the texture part is cut in proportion
// so the picture does not squash. A rectangle that is empty, or becomes so, adds nothing.
void Painter2D::addQuad(const Turn& turn, eng::Rect dst, UvRect uv, SDL_Color color, const eng::Rect* clip) {
    bool snapped = false;  // moved onto whole pixels already: no further placing
    if (clip != nullptr) {
        const float x0 = std::max(dst.x, clip->x), y0 = std::max(dst.y, clip->y);
        const float x1 = std::min(dst.x + dst.width, clip->x + clip->width);
        const float y1 = std::min(dst.y + dst.height, clip->y + clip->height);
        if (x1 <= x0 || y1 <= y0) return;
        // Both helpers read dst and uv by reference, so uv has to be replaced before dst. With dst
        // from 10 to 110 and a clip from 35 to 85, a full texture is cut to u 0.25 to 0.75.
        auto u = [&](float x) { return uv.u0 + (uv.u1 - uv.u0) * (x - dst.x) / dst.width; };
        auto v = [&](float y) { return uv.v0 + (uv.v1 - uv.v0) * (y - dst.y) / dst.height; };
        uv = UvRect{u(x0), v(y0), u(x1), v(y1)};
        dst = eng::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    if (dst.width <= 0.0f || dst.height <= 0.0f) return;
    if (turn.straight()) {
        dst.x += turn.to.x - turn.from.x;
        dst.y += turn.to.y - turn.from.y;
        // Unturned rectangles land on whole pixels: SDL's software renderer draws
        // them as copies to whole-pixel rectangles, and neighbours (the pieces of a
        // nine-slice frame) would leave one-pixel seams between them otherwise.
        const float x0 = std::round(dst.x), x1 = std::round(dst.x + dst.width);
        const float y0 = std::round(dst.y), y1 = std::round(dst.y + dst.height);
        // Edges are rounded, not the width, so two pieces sharing an edge agree on it. From 10.4
        // to 30.8 becomes 10 to 31, while from 10.1 to 10.4 both ends give 10 and the piece is
        // dropped.
        if (x1 <= x0 || y1 <= y0) return;
        auto u = [&](float x) { return uv.u0 + (uv.u1 - uv.u0) * (x - dst.x) / dst.width; };
        auto v = [&](float y) { return uv.v0 + (uv.v1 - uv.v0) * (y - dst.y) / dst.height; };
        uv = UvRect{u(x0), v(y0), u(x1), v(y1)};
        dst = eng::Rect{x0, y0, x1 - x0, y1 - y0};
        snapped = true;
    }
    auto place = [&](glm::vec2 p) { return snapped ? p : turn.apply(p); };
    // Earlier quads of the same call may already be in the list, as in frame(), so the indices
    // start from its present size.
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(place({dst.x, dst.y}), color, {uv.u0, uv.v0}));
    vertices_.push_back(vertex(place({dst.x + dst.width, dst.y}), color, {uv.u1, uv.v0}));
    vertices_.push_back(vertex(place({dst.x + dst.width, dst.y + dst.height}), color, {uv.u1, uv.v1}));
    vertices_.push_back(vertex(place({dst.x, dst.y + dst.height}), color, {uv.u0, uv.v1}));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Painter2D::recordInto(FrameRecord* into) {
    // Passing null ends the recording but leaves the kept lists alone, since replay() draws from
    // them; a new recording starts them afresh.
    if (into != nullptr) {
        kept_.clear();
        keptVertices_.clear();
        keptIndices_.clear();
    }
    record_ = into;
}

// Recording must be off here: otherwise the calls would be recorded again, and a gradient would
// append to kept_ while the loop walks it. The renderer's blend mode is changed where a kept call
// needs another one, and stays at the last one set.
void Painter2D::replay(const SDL_Rect* clip) {
    SDL_BlendMode now = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &now);
    for (const Kept& k : kept_) {
        // A pixel of margin: a corner a hair outside the clip may still fill a pixel in it.
        if (clip != nullptr && (k.reach.x + k.reach.w < static_cast<float>(clip->x) - 1.0f ||
                                k.reach.y + k.reach.h < static_cast<float>(clip->y) - 1.0f ||
                                k.reach.x > static_cast<float>(clip->x + clip->w) + 1.0f ||
                                k.reach.y > static_cast<float>(clip->y + clip->h) + 1.0f)) {
            continue;
        }
        if (k.gradient) {
            verticalGradient(k.dst, k.top, k.bottom);
            continue;
        }
        if (k.blend != now) SDL_SetRenderDrawBlendMode(renderer_, now = k.blend);
        drawGeometry(k.texture, std::span(keptVertices_).subspan(k.firstVertex, k.vertexCount),
                     std::span(keptIndices_).subspan(k.firstIndex, k.indexCount), k.blend);
    }
}

void Painter2D::submit(SDL_Texture* texture) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The mode is read now because a recorded call must be replayed with the mode that was set
    // when it was made.
    if (!indices_.empty()) SDL_GetRenderDrawBlendMode(renderer_, &blend);
    if (record_ != nullptr && !indices_.empty()) {
        record_->addGeometry(texture, vertices_, indices_, blend);
        // Drawn from later, at the replay: what the CPU keeps for it stays meanwhile.
        soft_.noteUse(texture);
        // Indices are added together with their corners, so a call with indices has a first vertex
        // to start the bounds from.
        float x0 = vertices_[0].position.x, y0 = vertices_[0].position.y, x1 = x0, y1 = y0;
        for (const SDL_Vertex& v : vertices_) {
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
        // The list sizes are taken before the corners are appended, which makes them the start of
        // this call's part. Indices stay relative to the call's own first corner, matching the
        // subspans that replay() passes on.
        Kept k{texture, blend, keptVertices_.size(), vertices_.size(), keptIndices_.size(), indices_.size()};
        k.reach = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
        kept_.push_back(k);
        keptVertices_.insert(keptVertices_.end(), vertices_.begin(), vertices_.end());
        keptIndices_.insert(keptIndices_.end(), indices_.begin(), indices_.end());
    } else if (!indices_.empty()) {
        drawGeometry(texture, vertices_, indices_, blend);
    }
    vertices_.clear();
    indices_.clear();
}

void Painter2D::rect(const Turn& turn, const eng::Rect& dst, glm::vec4 color, const eng::Rect* clip) {
    addQuad(turn, dst, {}, toSdlColor(color), clip);
    submit(nullptr);
}

void Painter2D::image(const Turn& turn, const eng::Rect& dst, const SpriteLevel& level, UvRect uv, glm::vec4 color,
                      const eng::Rect* clip) {
    if (level.texture == nullptr) return;
    addQuad(turn, dst, uv, toSdlColor(color), clip);
    submit(level.texture);
}

void Painter2D::frame(const Turn& turn, const eng::Rect& dst, const SpriteLevel& level, float borderPixels,
                      glm::vec2 borderUv, glm::vec4 color, const eng::Rect* clip) {
    if (level.texture == nullptr || dst.width <= 0.0f || dst.height <= 0.0f) return;
    // The same screen border on both axes unless the rectangle is too thin for it.
    const float bx = std::min(borderPixels, dst.width * 0.5f), by = std::min(borderPixels, dst.height * 0.5f);
    // A 40 by 20 rectangle with a border of 16 gets 10 on both axes. The middle row then has no
    // height, and addQuad() drops it.
    const float b = std::min(bx, by);
    // The whole texture corner is shown at any screen border, so corners stay round.
    const float ux = borderUv.x, uy = borderUv.y;
    const float xs[4] = {dst.x, dst.x + b, dst.x + dst.width - b, dst.x + dst.width};
    const float ys[4] = {dst.y, dst.y + b, dst.y + dst.height - b, dst.y + dst.height};
    const float us[4] = {0.0f, ux, 1.0f - ux, 1.0f};
    const float vs[4] = {0.0f, uy, 1.0f - uy, 1.0f};
    const SDL_Color c = toSdlColor(color);
    // All nine pieces share one texture and go out in a single call.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            addQuad(turn, eng::Rect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                    UvRect{us[col], vs[row], us[col + 1], vs[row + 1]}, c, clip);
        }
    }
    submit(level.texture);
}

// Builds a fan from the centre to points on the rectangle's outline: the start, the corners passed
// on the way, and the end of the sweep. For a square at fill 0.5 the angles are 0, 45, 135 and 180
// degrees, giving three triangles.
void Painter2D::pie(const Turn& turn, const eng::Rect& dst, SDL_Texture* texture, float fill, bool counterClockwise,
                    glm::vec4 color) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f || dst.width <= 0.0f || dst.height <= 0.0f) return;
    const glm::vec2 half(dst.width * 0.5f, dst.height * 0.5f);
    const glm::vec2 center(dst.x + half.x, dst.y + half.y);
    // Angles clockwise from 12 o'clock; the rectangle's corners are kept as points
    // so its edges stay straight.
    const float end = glm::two_pi<float>() * fill;
    // Angle from straight up to the top-right corner; the other three follow by symmetry, in
    // clockwise order. In a square it is 45 degrees, in a wide rectangle more.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0.0f};
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner}) {
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const SDL_Color c = toSdlColor(color);
    auto at = [&](float a) {
        glm::vec2 d(std::sin(a), -std::cos(a));
        if (counterClockwise) d.x = -d.x;
        // Length of the ray until it meets the nearer of the side and the top or bottom edge. A
        // direction almost along one axis never reaches that axis's opposite pair, so a huge
        // length stands in for a division by nearly zero.
        const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                                 std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return center + d * t;
    };
    // Taken from the unturned point after any mirroring, so a counter-clockwise sweep uncovers the
    // picture from the other side without flipping it.
    auto uvOf = [&](glm::vec2 p) { return glm::vec2((p.x - dst.x) / dst.width, (p.y - dst.y) / dst.height); };
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(turn.apply(center), c, {0.5f, 0.5f}));
    for (float a : angles) {
        const glm::vec2 p = at(a);
        vertices_.push_back(vertex(turn.apply(p), c, uvOf(p)));
    }
    // Rim points sit at base + 1 up to base + angles.size(), so the last triangle uses the final
    // two.
    for (int i = 1; i + 1 < static_cast<int>(angles.size()) + 1; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    submit(texture);
}

void Painter2D::convex(const std::vector<glm::vec2>& points, glm::vec4 color) {
    if (points.size() < 3) return;
    const SDL_Color c = toSdlColor(color);
    for (const glm::vec2& p : points) vertices_.push_back(vertex(p, c, {0, 0}));
    // A fan around the first point: five points give the triangles 0 1 2, 0 2 3 and 0 3 4. This
    // covers the shape exactly only because it is convex.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    submit(nullptr);
}

// Numbers its corners from 0, so the lists must be empty when it is called.
void Painter2D::gradientQuadVertices(const eng::Rect& dst, SDL_Color top, SDL_Color bottom) {
    vertices_.push_back(vertex({dst.x, dst.y}, top, {0, 0}));
    vertices_.push_back(vertex({dst.x + dst.width, dst.y}, top, {0, 0}));
    vertices_.push_back(vertex({dst.x + dst.width, dst.y + dst.height}, bottom, {0, 0}));
    vertices_.push_back(vertex({dst.x, dst.y + dst.height}, bottom, {0, 0}));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
}

void Painter2D::gradientQuad(const eng::Rect& dst, SDL_Color top, SDL_Color bottom) {
    gradientQuadVertices(dst, top, bottom);
    submit(nullptr);
}

void Painter2D::verticalGradient(const eng::Rect& dst, glm::vec4 top, glm::vec4 bottom) {
    const SDL_Color a = toSdlColor(top), b = toSdlColor(bottom);
    if (record_ != nullptr) {
        // Recorded as the quad it stands for; replayed through the cache.
        FrameRecord* into = record_;
        record_ = nullptr;
        vertices_.clear();
        indices_.clear();
        gradientQuadVertices(dst, a, b);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        into->addGeometry(nullptr, vertices_, indices_, blend);
        vertices_.clear();
        indices_.clear();
        record_ = into;
        // Kept as its rectangle and colours, with no entry in the kept vertices, so that replay()
        // can call this method again.
        Kept k;
        k.gradient = true;
        k.dst = dst;
        k.top = top;
        k.bottom = bottom;
        k.reach = SDL_FRect{dst.x, dst.y, dst.width, dst.height};
        kept_.push_back(k);
        return;
    }
    // Recording is off by this point, so the paint function really draws into the cache's texture.
    // It is given the texture's rectangle, starting at 0, 0, and not dst. When the cache refuses,
    // for instance for a half-transparent colour, the quad is drawn directly.
    if (gradients_.draw(dst, a, b, [&](const eng::Rect& at) { gradientQuad(at, a, b); })) return;
    gradientQuad(dst, a, b);
}

}  // namespace frontend
