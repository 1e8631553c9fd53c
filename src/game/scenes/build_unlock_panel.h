#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;
class UnlockHeroGame;

struct UnlockPanelRefs {
    eng::ObjectRef panel;  // "UnlockHeroPanel", hidden until a new hero level opens it
    eng::ComponentRef<UnlockHeroGame> unlockHero;
};

// The unlock panel of the board: portrait, name, weapon icon, power bar, ten
// stars, the coin reward and the buttons PressGetCoinUnlockHero_VideoAds and
// PressClose, driven by an UnlockHeroGame on the panel. Built under `canvas`
// (default: the parent of gm.MainPanel), with gm.MainPanel as the menu it
// returns to. Sets gm.UnlockHeroPanel, and links an offer panel built earlier
// to this panel's name and portrait tables.
UnlockPanelRefs buildUnlockPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef canvas = {});

// Portrait sprite of a hero ("portrait_near_3") and weapon icon of a kind ("weapon_far").
std::string portraitSprite(int kind, int level);
std::string weaponSprite(int kind);

}  // namespace game
