#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace game {

// Grows and shrinks its object on the animation events "ZoomIn" and "ZoomOut"
// of an animator on the same object, easing the scale toward the chosen size
// each frame so the change reads as a zoom rather than a jump.
class TextZoom : public eng::Cloneable<TextZoom> {
public:
    float zoomScale = 1.4f;  // the size "ZoomIn" grows to; "ZoomOut" returns to 1
    float rate = 12.0f;      // how fast the scale closes on its target, per second

    bool onAnimationEvent(std::string_view name) override;
    void update() override;

    float target() const { return target_; }

private:
    float target_ = 1.0f;
};

}  // namespace game
