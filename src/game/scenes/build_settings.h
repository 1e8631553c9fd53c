#pragma once

#include "engine/core/engine.h"

namespace game {

class GameManager;

// The settings panel (gm.SettingPanel) with its GameSetting: the sound switch
// PressSelectSound showing SoundImage, the button PressOpenTuTorial (shown once the
// first-run tutorial is over) and PressClose. Above it the how-to-play panel
// "TutorialPanel" with its TutorialGame (buy, merge, fight, and PressCloseTuTorial),
// which returns to gm.MainPanel. Both are built hidden under the canvas of gm.MainPanel.
void buildSettingPanel(eng::Engine& engine, GameManager& gm);

}  // namespace game
