#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

// A polyline through world-space points (a line the player draws through heroes,
// say). Not a UI element: it needs no UiRect; UiSystem::lines() lists the live ones
// for the renderer. Width is in world units, colour RGBA 0..1.
class LineRenderer : public Cloneable<LineRenderer> {
public:
    std::vector<glm::vec3> positions;
    float width = 0.1f;
    glm::vec4 color{1.0f};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end; negative reads as 0.
    void setPositionCount(int count);
    // Index must be below positionCount(); out-of-range writes are dropped.
    void setPosition(int index, const glm::vec3& position);
    glm::vec3 position(int index) const;
    void addPosition(const glm::vec3& position) { positions.push_back(position); }

protected:
    void onAttach() override;
    void onDetach() override;
};

}  // namespace eng
