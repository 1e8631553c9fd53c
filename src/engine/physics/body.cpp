/*
 * Registers the body with the physics world on attach and removes it on detach.
 */
#include "engine/physics/body.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace eng {

void Body::onAttach() { engine().physics().addBody(*this); }

void Body::onDetach() { engine().physics().removeBody(*this); }

}  // namespace eng
