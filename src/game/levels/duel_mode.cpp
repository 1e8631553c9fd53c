#include "game/core/game_manager.h"

namespace game {

// Placeholders until the duel mode lands.
void GameManager::PressPVP() {}
void GameManager::PressUnlockPVP_VideoAds() {}
void GameManager::RewardUnlockPVP_VideoAds() {}
void GameManager::LoadMapPVPGame() {}

}  // namespace game
