/*
 * Works out where a UI element lies from its anchors, pivot, size and its object's scale and
 * rotation. Layouts are resolved from the root down and kept in a memo on each rect; the size,
 * canvas and screen queries all start from that result. Canvas coordinates have y up and screen
 * coordinates y down, so the screen queries convert through UiSystem.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

template <typename T>
bool sameBits(const T& a, const T& b) {
    // Comparing bytes lets a NaN input still match itself. 0.0 and -0.0 differ, which costs just
    // one recomputation.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Walks up to the root once, so a deep element costs its depth, not its depth squared.
struct UiRectLayout {
    struct Layout {
        Affine2 toCanvas;  // own frame (origin at the pivot) -> canvas
        Rect local;        // own rectangle in the own frame
    };
    // Resolves the parent first by recursion, then this rect within it. With no parent rect, the
    // parent is the whole canvas with an identity transform.
    static Layout of(const UiRect& rect) {
        Affine2 parentToCanvas;
        Rect parentLocal;
        if (const UiRect* parent = rect.parentRect()) {
            const Layout p = of(*parent);
            parentToCanvas = p.toCanvas;
            parentLocal = p.local;
        } else {
            const glm::vec2 canvas = rect.engine().ui().canvasSize();
            parentLocal = Rect{0.0f, 0.0f, canvas.x, canvas.y};
        }
        const SceneObject& object = rect.object();
        UiRect::LayoutMemo& m = rect.memo_;
        // The memo is checked against its inputs instead of being marked stale by setters. The
        // parent's results are among those inputs, so a change in an ancestor that alters them
        // reaches its descendants by itself. Any new input to the layout must be stored and
        // compared here too.
        if (m.valid && sameBits(m.parentToCanvas, parentToCanvas) && sameBits(m.parentLocal, parentLocal) &&
            sameBits(m.anchorMin, rect.anchorMin) && sameBits(m.anchorMax, rect.anchorMax) &&
            sameBits(m.pivot, rect.pivot) && sameBits(m.anchoredPosition, rect.anchoredPosition) &&
            sameBits(m.sizeDelta, rect.sizeDelta) && sameBits(m.scale, object.localScale()) &&
            sameBits(m.rotation, object.localRotation())) {
            return {m.toCanvas, m.local};
        }
        const glm::vec2 anchorLo = parentLocal.min() + rect.anchorMin * parentLocal.size();
        const glm::vec2 anchorHi = parentLocal.min() + rect.anchorMax * parentLocal.size();
        // sizeDelta is added to the span between the anchors. In a parent 800 wide, anchors 0 and
        // 1 with sizeDelta -20 give a width of 780; anchors both at 0.5 would leave sizeDelta
        // alone as the width.
        const glm::vec2 size = anchorHi - anchorLo + rect.sizeDelta;
        // The pivot point is placed within the anchor span, then shifted: 0 + 800 * 0.5 + 10 = 410
        // for pivot 0.5 and anchoredPosition 10.
        const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * rect.pivot + rect.anchoredPosition;
        const glm::vec3 scale = object.localScale();
        const Affine2 own = Affine2::trs(pivotAt, rect.rotationZ() / kDegreesPerRadian, glm::vec2(scale.x, scale.y));
        // The own frame has its origin at the pivot, so rotation and scale turn about it. Width
        // 780 with pivot 0.5 starts at -390, which puts the element at 20..800 in the parent when
        // unscaled and unrotated.
        const glm::vec2 lo = -rect.pivot * size;
        const Layout out{parentToCanvas * own, Rect{lo.x, lo.y, size.x, size.y}};
        // The values are positional; keep them in the order LayoutMemo takes them.
        m = UiRect::LayoutMemo{true,
                               parentToCanvas,
                               parentLocal,
                               rect.anchorMin,
                               rect.anchorMax,
                               rect.pivot,
                               rect.anchoredPosition,
                               rect.sizeDelta,
                               scale,
                               object.localRotation(),
                               out.toCanvas,
                               out.local};
        return out;
    }
};

namespace {

using Layout = UiRectLayout::Layout;
Layout layoutOf(const UiRect& rect) { return UiRectLayout::of(rect); }

}  // namespace

// The search starts at the parent object, so a rect cannot find itself.
UiRect* UiRect::parentRect() const {
    const SceneObject* parent = object().parent().get();
    return parent != nullptr ? parent->getComponentInParent<UiRect>() : nullptr;
}

float UiRect::rotationZ() const {
    // Turns the x axis and measures its angle in the xy plane, so the result lies in -180..180: an
    // angle set as 270 reads back as about -90.
    const glm::vec3 x = object().localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x) * kDegreesPerRadian;
}

void UiRect::setRotationZ(float degrees) {
    // Replaces the whole rotation, so any tilt about x or y is lost.
    object().setLocalRotation(glm::angleAxis(degrees / kDegreesPerRadian, glm::vec3(0.0f, 0.0f, 1.0f)));
}

glm::vec2 UiRect::size() const { return layoutOf(*this).local.size(); }
Rect UiRect::localRect() const { return layoutOf(*this).local; }
Affine2 UiRect::canvasTransform() const { return layoutOf(*this).toCanvas; }

Rect UiRect::canvasRect() const {
    const Layout l = layoutOf(*this);
    // The columns of `linear` are the images of the unit axes and their lengths are the scale.
    // Rotation is thus left out and a mirrored axis counts as positive; screenCorners gives the
    // turned outline.
    const glm::vec2 scale(glm::length(l.toCanvas.linear[0]), glm::length(l.toCanvas.linear[1]));
    const glm::vec2 lo = l.toCanvas.offset + l.local.min() * scale;
    const glm::vec2 size = l.local.size() * scale;
    return Rect{lo.x, lo.y, size.x, size.y};
}

Rect UiRect::screenRect() const {
    const UiSystem& ui = engine().ui();
    const Rect c = canvasRect();
    const float s = ui.canvasScale();
    // The top edge is y + height on the canvas, where y grows up, and becomes the smallest y on
    // screen.
    const glm::vec2 topLeft = ui.canvasToScreen(glm::vec2(c.x, c.y + c.height));
    return Rect{topLeft.x, topLeft.y, c.width * s, c.height * s};
}

glm::vec2 UiRect::screenPivot() const { return engine().ui().canvasToScreen(canvasTransform().offset); }

float UiRect::screenRotation() const {
    const glm::vec2 x = canvasTransform().linear[0];
    // Counter-clockwise with y up is clockwise-negative on a y-down screen.
    return -std::atan2(x.y, x.x) * kDegreesPerRadian;
}

std::array<glm::vec2, 4> UiRect::screenCorners() const {
    const UiSystem& ui = engine().ui();
    const Layout l = layoutOf(*this);
    const glm::vec2 lo = l.local.min();
    const glm::vec2 hi = l.local.max();
    const auto at = [&](float x, float y) { return ui.canvasToScreen(l.toCanvas.apply(glm::vec2(x, y))); };
    // Top-left, top-right, bottom-right, bottom-left as named in the element's own frame, before
    // rotation.
    return {at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y), at(lo.x, lo.y)};
}

bool UiRect::containsScreenPoint(glm::vec2 screen) const {
    return containsCanvasPoint(engine().ui().screenToCanvas(screen));
}

bool UiRect::containsCanvasPoint(glm::vec2 canvas) const {
    const Layout l = layoutOf(*this);
    // The point is taken back into the own frame, where the element is a plain rectangle whatever
    // its rotation. A scale of zero has no inverse, so such an element contains no point.
    const std::optional<Affine2> back = l.toCanvas.inverse();
    if (!back) return false;
    const glm::vec2 local = back->apply(canvas);
    constexpr float kSlack = 1e-3f;  // keeps points on an edge inside after the round trip
    return local.x >= l.local.x - kSlack && local.y >= l.local.y - kSlack &&
           local.x <= l.local.x + l.local.width + kSlack && local.y <= l.local.y + l.local.height + kSlack;
}

// The list holds plain pointers, so onDetach has to take this one out again.
void UiRect::onAttach() { engine().ui().rects_.push_back(this); }
void UiRect::onDetach() { UiSystem::unregister(engine().ui().rects_, this); }

}  // namespace eng
