#include "game/scenes/build_duel.h"

#include "game/core/game_manager.h"

namespace game {

// Filled in with the features this part of the scene carries.
void buildDuelObjects(eng::Engine& /*engine*/, GameManager& /*gm*/) {}

}  // namespace game
