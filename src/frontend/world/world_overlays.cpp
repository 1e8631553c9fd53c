/*
 * Draws line renderers, world sprites and text labels through one 2D painter, in that order, so
 * labels land on top. Each pass takes world positions into camera space, drops or cuts what lies
 * behind the near plane and scales sizes by the pixels per unit at that depth. Sprites and labels
 * are collected and sorted far to near first, while lines keep the order the engine lists them in.
 */
#include "frontend/world/world_overlays.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/ui_system.h"

namespace frontend {

namespace {

constexpr float kMinLabelPixels = 17.0f;  // hero levels stay readable far away
constexpr float kMaxLabelPixels = 200.0f;
constexpr int kJointSegments = 10;

// The points sit 36 degrees apart, from 0 to 324, and the first is not repeated at the end.
std::vector<glm::vec2> disc(glm::vec2 c, float r) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < kJointSegments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kJointSegments;
        out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

// The farthest ancestor reached through objects that all carry a sprite: a bar's
// back and its fill child sort as one group.
const eng::SceneObject& spriteGroup(const eng::SceneObject& o) {
    // Only parents are tested for a sprite. The climb ends at the first one without, so a sprite
    // above a plain object belongs to another group.
    const eng::SceneObject* at = &o;
    for (const eng::SceneObject* p = at->parent().get(); p != nullptr && p->getComponent<eng::WorldSprite>() != nullptr;
         p = p->parent().get()) {
        at = p;
    }
    return *at;
}

// Every component of type T on the active objects, in tree order, without the list
// of each object's components that findObjectsOfType builds.
template <typename T, typename Fn>
void forEachComponent(eng::Engine& engine, Fn&& fn) {
    engine.forEachObject(
        [&](eng::SceneObject& o) {
            for (const auto& c : o.components()) {
                if (const T* t = eng::castComponent<T>(c.get())) fn(t);
            }
        },
        false);
}

}  // namespace

void WorldOverlayRenderer::drawLines(eng::Engine& engine, const ViewProjector& view) {
    for (const eng::LineRenderer* line : engine.ui().lines()) {
        const auto& points = line->positions;
        struct Point {
            glm::vec2 at;
            float radius;
        };
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec3 a = view.toView(points[i]), b = view.toView(points[i + 1]);
            const float nearZ = view.nearDepth();
            // Past this test at most one end is behind the near plane, so the divisions below
            // never meet a zero depth difference. The end behind slides along the segment onto the
            // plane: with the plane at 1, a.z = 0 and b.z = 4, the factor is 0.25 and `a` moves a
            // quarter of the way to `b`. Without the cut, points behind the camera would be
            // projected.
            if (a.z < nearZ && b.z < nearZ) continue;
            if (a.z < nearZ) a = a + (b - a) * ((nearZ - a.z) / (b.z - a.z));
            if (b.z < nearZ) b = b + (a - b) * ((nearZ - b.z) / (a.z - b.z));
            // Each end takes its radius from its own depth, so a line running away from the camera
            // tapers.
            const Point pa{view.toScreen(a), 0.5f * line->width * view.pixelsPerUnit(a.z)};
            const Point pb{view.toScreen(b), 0.5f * line->width * view.pixelsPerUnit(b.z)};
            const glm::vec2 d = pb.at - pa.at;
            const float len = glm::length(d);
            // Ends that fall on almost the same pixel give no direction to divide by; the discs
            // alone cover such a segment.
            if (len > 1e-3f) {
                const glm::vec2 n(-d.y / len, d.x / len);
                painter_.convex(
                    {pa.at + n * pa.radius, pb.at + n * pb.radius, pb.at - n * pb.radius, pa.at - n * pa.radius},
                    line->color);
            }
            // Round joints and ends.
            painter_.convex(disc(pb.at, pb.radius), line->color);
            // The disc at a segment's end also rounds the start of the next one, so only the first
            // point needs its own.
            if (i == 0) painter_.convex(disc(pa.at, pa.radius), line->color);
        }
    }
}

void WorldOverlayRenderer::drawSprites(eng::Engine& engine, const ViewProjector& view) {
    struct Item {
        const eng::WorldSprite* sprite;
        glm::vec3 camera;
        float groupDepth;
        eng::ObjectId group;
    };
    std::vector<Item> items;
    forEachComponent<eng::WorldSprite>(engine, [&](const eng::WorldSprite* s) {
        if (!s->isActiveAndEnabled()) return;
        const glm::vec3 c = view.toView(s->object().position());
        // The sprite's centre alone decides: at or behind the near plane the whole sprite is
        // dropped, not cut.
        if (c.z <= view.nearDepth()) return;
        const eng::SceneObject& g = spriteGroup(s->object());
        // The depth comes from the group's top object, not from the sprite, so a fill lying
        // slightly nearer than its back cannot let another bar slip between them.
        items.push_back({s, c, view.toView(g.position()).z, g.id()});
    });
    // Farther groups come first. Groups at equal depth are told apart by id so that their parts do
    // not interleave, and `order` then stacks the sprites inside a group. Full ties keep tree
    // order because the sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;
        if (a.group != b.group) return a.group < b.group;
        return a.sprite->order < b.sprite->order;
    });
    for (const Item& it : items) {
        const eng::WorldSprite& s = *it.sprite;
        // A mirrored object has a negative scale, which would turn the box inside out.
        const glm::vec3 scale = glm::abs(s.object().lossyScale());
        const glm::vec2 px = s.size * glm::vec2(scale.x, scale.y) * view.pixelsPerUnit(it.camera.z);
        const glm::vec2 at = view.toScreen(it.camera);
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(px.x) || !std::isfinite(px.y)) continue;
        const eng::Rect r{at.x - px.x * 0.5f, at.y - px.y * 0.5f, px.x, px.y};
        const float fill = std::clamp(s.fillAmount, 0.0f, 1.0f);
        // Written as a negation so that a NaN fill, which std::clamp passes through, is skipped
        // along with zero.
        if (!(fill > 0.0f)) continue;
        // The cut keeps the left part of the box: 100 pixels wide at a fill of 0.25 leaves the
        // left 25. The painter still gets the full box, which sizes the picture.
        const eng::Rect cut{r.x, r.y, r.width * fill, r.height};
        const Turn flat{};
        if (s.sprite.empty()) {
            painter_.rect(flat, r, s.color, &cut);
            continue;
        }
        const Sprite& sprite = atlas_.get(s.sprite);
        if (sprite.framed()) {
            // Half the shorter side is the largest border that fits; the two opposite borders then
            // meet in the middle.
            const float border = std::min(r.height, r.width) * 0.5f;
            painter_.frame(flat, r, sprite.levelForBorder(border), border, sprite.borderUv(), s.color, &cut);
        } else {
            painter_.image(flat, r, sprite.levelForHeight(r.height), UvRect{}, s.color, &cut);
        }
    }
}

// The returned entries point at the text components and the cache's pictures instead of copying
// them, so use the list before either can change or go away.
std::vector<WorldOverlayRenderer::PlacedLabel> WorldOverlayRenderer::placeLabels(eng::Engine& engine,
                                                                                 const ViewProjector& view) {
    struct Item {
        const eng::TextMesh* text;
        glm::vec3 camera;
    };
    std::vector<Item> items;
    forEachComponent<eng::TextMesh>(engine, [&](const eng::TextMesh* t) {
        if (!t->isActiveAndEnabled() || t->text.empty()) return;
        const glm::vec3 c = view.toView(t->object().position());
        if (c.z > view.nearDepth()) items.push_back({t, c});
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.camera.z > b.camera.z; });
    std::vector<PlacedLabel> out;
    for (const Item& it : items) {
        const eng::TextMesh& t = *it.text;
        const float scale = std::abs(t.object().lossyScale().y);
        // The clamp works on the projected height: 0.5 units at 20 pixels per unit is 10 pixels
        // and is raised to 17.
        const float px =
            std::clamp(t.height * scale * view.pixelsPerUnit(it.camera.z), kMinLabelPixels, kMaxLabelPixels);
        // The outline grows with the text, about a seventh of its height and at least 2: 17 pixels
        // give 2, 70 give 10.
        const int outline = std::max(2, static_cast<int>(std::lround(px / 7.0f)));
        const TextPicture* pic = text_.fit(t.text, px, outline, {0, 0}, eng::TextAlign::Center);
        if (pic == nullptr) continue;
        const glm::vec2 at = view.toScreen(it.camera);
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
        // The box has the picture's exact size and starts on a whole pixel, so the text is not
        // resampled and stays sharp.
        const eng::Rect r{std::round(at.x - static_cast<float>(pic->width) * 0.5f),
                          std::round(at.y - static_cast<float>(pic->height) * 0.5f), static_cast<float>(pic->width),
                          static_cast<float>(pic->height)};
        out.push_back({&t, pic, r});
    }
    return out;
}

// Goes through placeLabels, so its other callers see the same boxes that are painted here.
void WorldOverlayRenderer::drawTexts(eng::Engine& engine, const ViewProjector& view) {
    for (const PlacedLabel& label : placeLabels(engine, view)) {
        painter_.image(Turn{}, label.box,
                       SpriteLevel{label.picture->texture, label.picture->width, label.picture->height}, UvRect{},
                       label.text->color);
    }
}

void WorldOverlayRenderer::draw(eng::Engine& engine, const ViewProjector& view) {
    drawLines(engine, view);
    drawSprites(engine, view);
    drawTexts(engine, view);
}

}  // namespace frontend
