#include "game/core/game_manager.h"

namespace game {

// Placeholders until the bonus scene lands.
void GameManager::LoadBonusLineUp() {}
void GameManager::CreateBonusBoss() {}

}  // namespace game
