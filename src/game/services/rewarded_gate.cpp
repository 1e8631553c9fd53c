/*
 * Decides whether a feature's reward is granted at once or waits for a rewarded video. The no-ads
 * path comes first and works without an ad manager.
 */
#include "game/services/rewarded_gate.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"

namespace game {

GateResult rewardedGate(eng::Engine& engine, TYPEREWARDVIDEO purpose, const std::string& placement,
                        const std::function<void()>& reward, bool usesNoAdsShortcut) {
    GameContext& ctx = GameContext::of(engine);
    if (usesNoAdsShortcut) {
        const GameManager* gm = ctx.gameManager.get();
        if (gm != nullptr && gm->IsNoAds) {
            if (reward) reward();
            return GateResult::RewardedNow;
        }
    }
    AdsManager* ads = ctx.adsManager.get();
    if (ads == nullptr) {
        engine.log().info("rewarded video \"" + placement + "\" asked for with no ad manager; nothing shown");
        return GateResult::NoAdManager;
    }
    // Recorded before the show call, because GetReward reads this field when the video pays; the
    // other order could pay out the previous purpose.
    ads->currentTYPEREWARDVIDEO = purpose;
    ads->ShowRewardedAd(placement);
    return GateResult::VideoRequested;
}

}  // namespace game
