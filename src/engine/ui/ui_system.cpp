/*
 * Converts between canvas units and screen pixels and gives the renderer its live elements and
 * lines. canvasScale() supplies the factor behind the size and point conversions and is worked out
 * on each call, so a stored result goes stale when the screen size, reference resolution or match
 * mode changes. drawOrder() likewise builds its sort keys afresh from the object tree.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {

// Sibling indices from the root down: comparing two keys gives tree order.
std::vector<size_t> treeKey(const SceneObject& object, const std::vector<ObjectRef>& roots) {
    std::vector<size_t> key;
    for (const SceneObject* at = &object; at != nullptr;) {
        const SceneObject* parent = at->parent().get();
        const std::vector<ObjectRef>& siblings = parent != nullptr ? parent->children() : roots;
        const auto it = std::find(siblings.begin(), siblings.end(), at->ref());
        key.push_back(static_cast<size_t>(it - siblings.begin()));
        at = parent;
    }
    // The climb gathers indices leaf first: the second child of the third root gives {1, 2},
    // turned here into {2, 1}. Its parent's key {2} is a prefix of that and so sorts before it.
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void UiSystem::setReferenceResolution(glm::vec2 canvasUnits) {
    // The negated comparison also refuses NaN, which compares false with everything; infinity
    // passes it and needs the finite tests.
    if (!(canvasUnits.x > 0.0f && canvasUnits.y > 0.0f) || !std::isfinite(canvasUnits.x) ||
        !std::isfinite(canvasUnits.y)) {
        engine_.log().error("ui: reference resolution must be positive, got " + std::to_string(canvasUnits.x) + "x" +
                            std::to_string(canvasUnits.y) + "; keeping the old one");
        return;
    }
    reference_ = canvasUnits;
}

float UiSystem::canvasScale() const {
    const glm::vec2 screen = engine_.screenSize();
    const float byWidth = screen.x / reference_.x;
    const float byHeight = screen.y / reference_.y;
    float scale = byWidth;
    if (match_ == CanvasMatch::Height) scale = byHeight;
    // On a 1080x2400 screen with a 540x960 reference the ratios are 2 and 2.5: Width and Fit give
    // 2 and a 540x1200 canvas, Height gives 2.5 and a canvas 432 wide.
    if (match_ == CanvasMatch::Fit) scale = std::min(byWidth, byHeight);
    // A zero-sized window (minimised) must not turn every position into NaN.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

glm::vec2 UiSystem::canvasSize() const { return engine_.screenSize() / canvasScale(); }

glm::vec2 UiSystem::canvasToScreen(glm::vec2 canvas) const {
    const float s = canvasScale();
    return {canvas.x * s, engine_.screenSize().y - canvas.y * s};
}

glm::vec2 UiSystem::screenToCanvas(glm::vec2 screen) const {
    const float s = canvasScale();
    return {screen.x / s, (engine_.screenSize().y - screen.y) / s};
}

std::vector<UiRect*> UiSystem::drawOrder() const {
    std::vector<std::pair<std::vector<size_t>, UiRect*>> keyed;
    for (UiRect* rect : rects_) {
        if (rect->isActiveAndEnabled()) keyed.emplace_back(treeKey(rect->object(), engine_.roots()), rect);
    }
    // Equal keys, as from two rects on one object, keep their attach order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UiRect*> out;
    out.reserve(keyed.size());
    for (const auto& entry : keyed) out.push_back(entry.second);
    return out;
}

std::vector<LineRenderer*> UiSystem::lines() const {
    std::vector<LineRenderer*> out;
    for (LineRenderer* line : lines_) {
        if (line->isActiveAndEnabled()) out.push_back(line);
    }
    return out;
}

}  // namespace eng
