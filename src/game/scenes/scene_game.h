#pragma once

#include "engine/core/engine.h"

namespace game {

// Registers the game's scenes with the engine. The engine must already carry a
// GameContext service and a settings store.
void registerGameScenes(eng::Engine& engine);

// Builds "SceneGame": camera, board, templates, header, shop, panels.
void buildSceneGame(eng::Engine& engine);

}  // namespace game
