#pragma once

#include "engine/physics/collider.h"

namespace eng {

// Sphere volume: the radius is scaled by the largest axis of the object's lossy scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    ColliderShape worldShape() const override;

protected:
    glm::vec3 shapeSettings() const override { return glm::vec3(radius); }
};

}  // namespace eng
