/*
 * Schedules the destruction of its own object once, when it starts.
 */
#include "game/battle/effect_explosion_control.h"

#include "engine/core/engine.h"

namespace game {

void EffectExplosionControl::start() {
    runAfter(kLifetime, [this] { engine().destroy(objectRef()); });
}

}  // namespace game
