#pragma once

#include <glm/glm.hpp>

namespace game {

// A straight step from `from` toward `to` of at most `maxStep`, landing exactly on
// `to` when it is that close.
inline glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + gap / distance * maxStep;
}

}  // namespace game
