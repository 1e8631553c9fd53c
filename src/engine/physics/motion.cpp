/*
 * Keeps a motion in the physics world's stepping list while it is attached.
 */
#include "engine/physics/motion.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace eng {

void Motion::onAttach() { engine().physics().addMotion(*this); }

void Motion::onDetach() { engine().physics().removeMotion(*this); }

}  // namespace eng
