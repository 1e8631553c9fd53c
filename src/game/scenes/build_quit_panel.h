#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManager;

// The back key's question on the main screen, over everything else on the canvas:
// "QuitGamePanel" with "PressQuitGame" and "PressKeepPlaying" (its close button).
void buildQuitPanel(eng::Engine& engine, GameManager& gm);

}  // namespace game
