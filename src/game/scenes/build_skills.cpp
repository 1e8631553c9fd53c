#include "game/scenes/build_skills.h"

#include "game/core/game_manager.h"

namespace game {

// Filled in with the features this part of the scene carries.
void buildSkillObjects(eng::Engine& /*engine*/, GameManager& /*gm*/) {}

}  // namespace game
