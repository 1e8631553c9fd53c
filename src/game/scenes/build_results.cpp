#include "game/scenes/build_results.h"

#include "game/core/game_manager.h"

namespace game {

// Filled in with the features this part of the scene carries.
void buildResultPanels(eng::Engine& /*engine*/, GameManager& /*gm*/) {}

}  // namespace game
