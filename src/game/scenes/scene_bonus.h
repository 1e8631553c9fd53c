#pragma once

#include "engine/core/engine.h"

namespace game {

// Builds "SceneBonusLvCoin", the bonus coin level.
void buildSceneBonus(eng::Engine& engine);

}  // namespace game
