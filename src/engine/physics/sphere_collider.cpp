/*
 * Builds the world-space sphere from the object's transform; a lossy scale of (1, -3, 2) turns
 * radius 0.5 into 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace eng {

ColliderShape SphereCollider::worldShape() const {
    const SceneObject& o = object();
    const glm::vec3 scale = glm::abs(o.lossyScale());
    return ColliderShape::sphere(o.transformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace eng
