/*
 * Turns a trigger volume into a circle or a four-cornered shape in canvas units, and keeps the
 * volume listed in UiSystem from attach to detach. The shape is worked out from the UiRect on each
 * call, so it follows the element's current placement.
 */
#include "engine/ui/ui_trigger_2d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

bool UiTrigger2D::live() const {
    if (!isActiveAndEnabled()) return false;
    const UiRect* rect = getComponent<UiRect>();
    return rect != nullptr && rect->enabled();
}

Shape2D UiTrigger2D::canvasShape() const {
    Shape2D out;
    const UiRect* rect = getComponent<UiRect>();
    if (rect == nullptr) return out;  // no area: overlaps nothing
    const Rect local = rect->localRect();
    const Affine2 toCanvas = rect->canvasTransform();
    const glm::vec2 center = local.center() + offset;
    if (shape == Shape::Circle) {
        const float r = radius > 0.0f ? radius : 0.5f * std::min(local.width, local.height);
        // A circle stays a circle under uneven scaling and takes the larger axis: radius 10 scaled
        // by (2, 1) becomes 20.
        const float stretch = std::max(glm::length(toCanvas.linear[0]), glm::length(toCanvas.linear[1]));
        out.circle = true;
        out.center = toCanvas.apply(center);
        out.radius = r * stretch;
        return out;
    }
    // Both sides must be positive for the size to count; (50, 0) falls back to the whole
    // rectangle.
    const glm::vec2 half = 0.5f * (size.x > 0.0f && size.y > 0.0f ? size : local.size());
    out.center = toCanvas.apply(center);
    out.corners = {
        toCanvas.apply(center + glm::vec2(-half.x, -half.y)), toCanvas.apply(center + glm::vec2(half.x, -half.y)),
        toCanvas.apply(center + glm::vec2(half.x, half.y)), toCanvas.apply(center + glm::vec2(-half.x, half.y))};
    return out;
}

void UiTrigger2D::onAttach() { engine().ui().triggers_.push_back(this); }

void UiTrigger2D::onDisable() { engine().ui().endOverlaps(*this, true); }

void UiTrigger2D::onDetach() {
    UiSystem& ui = engine().ui();
    // Remaining pairs are dropped here without Exit calls. The pointer must then leave triggers_,
    // because step() dereferences every entry.
    ui.endOverlaps(*this, false);
    UiSystem::unregister(ui.triggers_, this);
}

}  // namespace eng
