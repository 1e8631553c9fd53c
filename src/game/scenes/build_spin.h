#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;
class LuckSpinGame;
struct MainScreenRefs;

// The lucky spin panel "SpinPanel" under the canvas of gm.MainPanel, hidden:
// the wheel panel "PanelSpin" (the wheel "Circle" with the twelve prizes in its
// sectors, the needle at the top, the coin counter "CoinTxt", the spin button
// "TurnWheel" with its markers and turn count, and "PressCloseSpin") and the prize
// panel "PanelLucky" ("quantity" and "PressClamLucky"). A LuckSpinGame on the
// panel drives it, with the main screen's two badges. Sets gm.SpinPanel.
eng::ComponentRef<LuckSpinGame> buildSpinPanel(eng::Engine& engine, GameManager& gm, const MainScreenRefs& hud);

}  // namespace game
