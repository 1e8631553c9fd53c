#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/overlap_2d.h"

namespace eng {

// A 2-D trigger volume on a UI element (needs a UiRect on the same object). It
// lives in the element's own frame, so it moves, scales and turns with the element.
// UiSystem::step() finds overlaps with other volumes and calls
// onTrigger2DEnter/Stay/Exit(other) on the enabled components of both objects.
// Switching the volume off or removing it ends its overlaps with Exit at once.
// Volumes on the same object never pair; edges that only touch do not overlap.
class UiTrigger2D : public Cloneable<UiTrigger2D> {
public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    // Box size in canvas units; (0, 0) takes the element's rectangle.
    glm::vec2 size{0.0f};
    // Circle radius in canvas units; 0 takes half the rectangle's shorter side.
    float radius = 0.0f;
    // Centre offset from the middle of the rectangle, in the element's frame.
    glm::vec2 offset{0.0f};

    UiTrigger2D() = default;
    static UiTrigger2D box(glm::vec2 boxSize = glm::vec2(0.0f)) {
        UiTrigger2D t;
        t.size = boxSize;
        return t;
    }
    static UiTrigger2D circle(float circleRadius = 0.0f) {
        UiTrigger2D t;
        t.shape = Shape::Circle;
        t.radius = circleRadius;
        return t;
    }

    // Live: active and enabled with an active and enabled UiRect.
    bool live() const;
    // The volume in canvas units (origin bottom-left, y up); needs a UiRect.
    Shape2D canvasShape() const;

protected:
    void onAttach() override;
    void onDisable() override;
    void onDetach() override;
};

}  // namespace eng
