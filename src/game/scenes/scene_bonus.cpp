#include "game/scenes/scene_bonus.h"

namespace game {

// Filled in by the bonus scene work.
void buildSceneBonus(eng::Engine& /*engine*/) {}

}  // namespace game
