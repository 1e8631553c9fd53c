/*
 * Keeps each line listed with the engine's UiSystem while it is attached, and guards access to its
 * points by index.
 */
#include "engine/ui/line_renderer.h"

#include <cassert>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace eng {

void LineRenderer::setPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

void LineRenderer::setPosition(int index, const glm::vec3& position) {
    // The assert stops a debug build on a bad index; with NDEBUG it compiles to nothing, and the
    // test below turns the write into a no-op.
    assert(index >= 0 && index < positionCount() && "line point index out of range");
    if (index < 0 || index >= positionCount()) return;
    positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::position(int index) const {
    assert(index >= 0 && index < positionCount() && "line point index out of range");
    // With asserts compiled out, a bad index reads as the origin.
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::onAttach() { engine().ui().lines_.push_back(this); }
void LineRenderer::onDetach() { UiSystem::unregister(engine().ui().lines_, this); }

}  // namespace eng
