#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManager;

void buildSkillObjects(eng::Engine& engine, GameManager& gm);

}  // namespace game
