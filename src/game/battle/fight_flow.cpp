#include "game/core/game_manager.h"

namespace game {

// Placeholders until the fight flow lands.
void GameManager::PressFight() {}
void GameManager::update() {}
void GameManager::waitShowWinGame() {}
void GameManager::startFight() { isStartFight = true; }

}  // namespace game
