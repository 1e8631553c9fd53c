#pragma once

namespace eng {
class Engine;
}

namespace game {

inline constexpr const char* kUnlockPvpPlacement = "RV_UNLOCK_PVP";

// The reward of purpose UNLOCK_PVP: GameManager::RewardUnlockPVP_VideoAds on the
// live game scene's manager; nothing when no game scene is loaded.
void rewardUnlockPvp(eng::Engine& engine);

}  // namespace game
