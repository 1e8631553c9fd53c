/*
 * Builds the box's world shape from its object's current transform.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/scene_object.h"

namespace eng {

ColliderShape BoxCollider::worldShape() const {
    const SceneObject& o = object();
    const glm::vec3 scale = glm::abs(o.lossyScale());
    // Half extents: size 2 at scale -3 gives 3, as abs drops the mirroring.
    return ColliderShape::box(o.transformPoint(center), glm::mat3_cast(o.rotation()), size * scale * 0.5f);
}

}  // namespace eng
