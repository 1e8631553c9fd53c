#pragma once

#include "engine/core/engine.h"

namespace game {

// The coin-box template "ObjectBoxCoinFarm": an isBoxCoin unit that never moves
// or strikes, with the box tables (levels/enemy_tuning), a solid body, the
// enemy-style health bar, an idle animator and its BoxCoinControl coin label.
eng::ObjectRef buildCoinBoxTemplate(eng::Engine& engine);

}  // namespace game
