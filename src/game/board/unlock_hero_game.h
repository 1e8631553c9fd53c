#pragma once

#include "game/core/hero_cards.h"

namespace game {

class GameManager;

// The unlock-hero coin grant: `amount` cut to whole coins into the wallet, then
// the unlock panel is hidden and the main menu shown (each when set).
void grantUnlockHeroCoins(GameManager& gm, float amount);

}  // namespace game
