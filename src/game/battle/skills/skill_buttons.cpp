#include "game/core/game_manager.h"

namespace game {

// Placeholders until the battle skills land: the buttons stay as built.
void GameManager::UpdateStatusSkill() {}
void GameManager::PressRobotSkill() {}
void GameManager::PressMayBaySkill() {}
void GameManager::PressDongBangSkill() {}
void GameManager::RewardSkillRobot_VideoAds() {}
void GameManager::RewardSkillMayBay_VideoAds() {}
void GameManager::RewardSkillDongBang_VideoAds() {}

}  // namespace game
