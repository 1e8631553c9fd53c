#pragma once

#include <functional>
#include <string>

#include "game/core/game_types.h"

namespace eng {
class Engine;
}

namespace game {

enum class GateResult {
    RewardedNow,     // the scene's IsNoAds switch granted the reward without a video
    VideoRequested,  // a rewarded video was asked for; the reward follows its callback
    NoAdManager,     // no ad manager is live: nothing happened
};

// The rewarded-video gate every feature goes through (after any free path of its
// own): with `usesNoAdsShortcut` and GameManager::IsNoAds on, runs `reward` at once;
// otherwise records `purpose` as the ad manager's current purpose and shows a
// rewarded video under `placement`. When the video pays, AdsManager::GetReward
// runs the purpose's operation from the reward table, not `reward`.
GateResult rewardedGate(eng::Engine& engine, TYPEREWARDVIDEO purpose, const std::string& placement,
                        const std::function<void()>& reward, bool usesNoAdsShortcut);

}  // namespace game
