#pragma once

#include "engine/core/engine.h"

namespace game {

// The sound and music objects. Every load of a game scene builds them; the first
// copies become the instances and survive loads, later copies stay unused.
void buildSoundObjects(eng::Engine& engine);

}  // namespace game
