#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace eng {

Body* Collider::attachedBody() const { return engine().physics().bodyOf(*this); }

void Collider::onAttach() { engine().physics().addCollider(*this); }

void Collider::onDetach() { engine().physics().removeCollider(*this); }

}  // namespace eng
