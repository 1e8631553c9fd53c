#pragma once

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// Which part of an image shows for a fillAmount below 1.
enum class FillMethod {
    Horizontal,  // from the left edge (from the right when inverted)
    Vertical,    // from the bottom edge (from the top when inverted)
    Radial360,   // a pie from 12 o'clock, clockwise (counter-clockwise when inverted)
};

// A sprite drawn over the element's rectangle, tinted by colour (RGBA, 0..1).
class UiImage : public Cloneable<UiImage> {
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;  // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillInverted = false;
    // Counted by UiSystem::raycastAll; buttons and panels alone take the pointer.
    bool raycastTarget = true;

    UiImage() = default;
    explicit UiImage(std::string spriteName, glm::vec4 tint = glm::vec4(1.0f))
        : sprite(std::move(spriteName)), color(tint) {}

    // fillAmount kept to 0..1 (a stray NaN reads as empty).
    float fill() const { return fillAmount >= 0.0f ? std::min(fillAmount, 1.0f) : 0.0f; }
};

}  // namespace eng
