#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManager;

// The canvas of "SceneGame": MainPanel with the header (coins, level, level name,
// progress strip), the three buy buttons with their prices and video icons, the
// tutorial hints, and hidden, named placeholders for the features that come later.
// Fills the matching GameManager fields.
void buildGameHud(eng::Engine& engine, GameManager& gm);

}  // namespace game
