#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace eng {

// A 2-D affine map p -> linear * p + offset: the placement of a UI element on the canvas.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0.0f};

    glm::vec2 apply(glm::vec2 p) const { return linear * p + offset; }
    glm::vec2 applyVector(glm::vec2 v) const { return linear * v; }
    Affine2 operator*(const Affine2& inner) const { return {linear * inner.linear, linear * inner.offset + offset}; }

    // Translate * rotate (radians, counter-clockwise with y up) * scale.
    static Affine2 trs(glm::vec2 translation, float radians, glm::vec2 scale) {
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // glm matrices are built column by column.
        return {glm::mat2(c * scale.x, s * scale.x, -s * scale.y, c * scale.y), translation};
    }

    // Empty when the map squashes the plane (a zero scale).
    std::optional<Affine2> inverse() const {
        const float det = glm::determinant(linear);
        if (!std::isfinite(det) || std::abs(det) < 1e-12f) return std::nullopt;
        const glm::mat2 inv = glm::inverse(linear);
        return Affine2{inv, -(inv * offset)};
    }
};

}  // namespace eng
