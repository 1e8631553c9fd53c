#pragma once

#include "engine/core/engine.h"

namespace game {

// Builds the splash scene: the objects that live for the whole run (sound, music,
// the ad manager), the board of the player's environment behind the game's title
// and a loading bar, and the SplashControl that loads "SceneGame" after its wait.
void buildSceneSplash(eng::Engine& engine);

}  // namespace game
