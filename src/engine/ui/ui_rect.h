#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/ui/affine2.h"
#include "engine/ui/rect.h"

namespace eng {

// Places a UI element inside its parent element's rectangle, or inside the whole
// canvas when no ancestor has a UiRect. Layout works in canvas units with the origin
// at the bottom-left and y up: anchor (0,0) is the parent's bottom-left corner,
// (1,1) its top-right. Results are also given in screen pixels (origin top-left,
// y down, the pointer's convention).
//
// - anchorMin / anchorMax: fractions of the parent rectangle; equal anchors pin the
//   element to one point, different ones stretch it with the parent.
// - pivot: the point of the element (fractions of its own size) that sits at
//   anchoredPosition and that scale and rotation turn about.
// - anchoredPosition: pivot offset from the anchor point (the anchors' span
//   interpolated by the pivot), canvas units.
// - sizeDelta: size added to the anchors' span (the whole size for pinned anchors).
// - The object's localScale (x, y) scales and its local rotation about z turns the
//   element about its pivot; positive degrees turn counter-clockwise on screen.
//   Children inherit both. The object's localPosition is not used.
class UiRect : public Cloneable<UiRect> {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    UiRect() = default;
    UiRect(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta)
        : anchorMin(anchorMin),
          anchorMax(anchorMax),
          pivot(pivot),
          anchoredPosition(anchoredPosition),
          sizeDelta(sizeDelta) {}

    // The nearest ancestor's UiRect, or null for a root element.
    UiRect* parentRect() const;

    // Own rotation about z in degrees (counter-clockwise), read from / written to the object.
    float rotationZ() const;
    void setRotationZ(float degrees);

    // Unscaled size in canvas units.
    glm::vec2 size() const;
    // The element's rectangle in its own frame (origin at the pivot), canvas units.
    Rect localRect() const;
    // Maps the element's own frame to canvas units (all parents' placement included).
    Affine2 canvasTransform() const;

    // Scaled rectangle placed at the pivot's true position, without rotation:
    // exactly the element when nothing in its chain is rotated. A renderer draws
    // screenRect() turned by screenRotation() about screenPivot().
    Rect canvasRect() const;
    Rect screenRect() const;
    glm::vec2 screenPivot() const;
    // Total rotation in degrees, clockwise on screen (what SDL_RenderCopyEx takes).
    float screenRotation() const;
    // The drawn quad in screen pixels: the element's own top-left, top-right,
    // bottom-right and bottom-left corners.
    std::array<glm::vec2, 4> screenCorners() const;

    // Exact test against the turned and scaled element, edges included.
    bool containsScreenPoint(glm::vec2 screen) const;
    bool containsCanvasPoint(glm::vec2 canvas) const;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    friend struct UiRectLayout;
    // The last layout worked out and everything it was worked out from: the parent's
    // layout, the fields above, and the object's local scale and rotation. The same
    // inputs, bit for bit, give the same layout without the trigonometry (pointer
    // tests and 2-D triggers ask for it many times a frame).
    struct LayoutMemo {
        bool valid = false;
        Affine2 parentToCanvas;
        Rect parentLocal;
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, anchoredPosition{0.0f}, sizeDelta{0.0f};
        glm::vec3 scale{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Affine2 toCanvas;
        Rect local;
    };
    mutable LayoutMemo memo_;
};

}  // namespace eng
