#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A line or block of text laid out inside the element's rectangle. fontSize is in
// canvas units (multiply by UiSystem::canvasScale() for pixels); colour is RGBA 0..1.
class UiText : public Cloneable<UiText> {
public:
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    UiText() = default;
    explicit UiText(std::string content, float size = 32.0f) : text(std::move(content)), fontSize(size) {}
};

// Sets the text of a text element when it still exists.
inline void setText(const ComponentRef<UiText>& ref, const std::string& text) {
    if (UiText* t = ref.get()) t->text = text;
}

}  // namespace eng
