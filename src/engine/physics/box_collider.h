#pragma once

#include "engine/physics/collider.h"

namespace eng {

// Box volume: local size, turned with the object's world rotation and scaled by
// its lossy scale.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};

    ColliderShape worldShape() const override;

protected:
    glm::vec3 shapeSettings() const override { return size; }
};

}  // namespace eng
