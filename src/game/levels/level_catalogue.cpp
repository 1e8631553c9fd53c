#include "game/core/game_manager.h"

namespace game {

// Placeholders until the level catalogue lands: no line-up, no strip.
void GameManager::LoadMapLevel() {}
void GameManager::LoadEnemyGame() {}
void GameManager::CreateBossByIndex(int, int) {}
void GameManager::ReloadInfoBoss(int) {}
void GameManager::LoadItemLevelImg(int) {}
void GameManager::LoadIconMapLevel(int) {}
void GameManager::CreateBoxCoin_Farm(int) {}
bool GameManager::isBossLevel(int levelIndex) const {
    return isBonusLevel || levelIndex == 4 || levelIndex == 14 || (levelIndex + 1) % 10 == 0;
}
eng::ObjectRef GameManager::spawnEnemy(eng::ObjectRef, TYPE_PLAYER, int, int, const std::string&) { return {}; }

}  // namespace game
