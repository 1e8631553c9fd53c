/*
 * Turns the ad manager's current purpose into a call of the matching reward-table operation.
 * GetReward reads the purpose and either dispatches at once or posts to the engine's action queue,
 * and dispatchReward looks the operation up and runs it.
 */
#include "game/services/reward_dispatch.h"

#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/services/ads_manager.h"

namespace game {

bool isRewardPurpose(TYPEREWARDVIDEO purpose) {
    const int value = static_cast<int>(purpose);
    // Zero, negative values and kRewardPurposeCount itself are all refused, so the size_t cast in
    // rewardOperation never sees a negative number.
    return value >= 1 && value < static_cast<int>(kRewardPurposeCount);
}

RewardOperation rewardOperation(const eng::Engine& engine, TYPEREWARDVIDEO purpose) {
    const RewardTable* table = GameContext::of(engine).rewards;
    return table != nullptr && isRewardPurpose(purpose) ? (*table)[static_cast<size_t>(purpose)] : nullptr;
}

void dispatchReward(eng::Engine& engine, TYPEREWARDVIDEO purpose) {
    if (!isRewardPurpose(purpose)) return;
    if (RewardOperation op = rewardOperation(engine, purpose)) {
        op(engine);
    } else {
        engine.log().info("rewarded video: no reward is wired for purpose " +
                          std::to_string(static_cast<int>(purpose)) + " yet");
    }
}

void AdsManager::GetReward() {
    const TYPEREWARDVIDEO purpose = currentTYPEREWARDVIDEO.load();
    if (!isRewardPurpose(purpose)) return;
    eng::Engine& e = engine();
    // The win-screen multiplier wants its reward inside the callback, but scene
    // work is only safe on the main thread: from any other thread it queues too.
    if (purpose == TYPEREWARDVIDEO::CLAMP_MUL && std::this_thread::get_id() == mainThread_) {
        dispatchReward(e, purpose);
        return;
    }
    // The purpose is copied, so a newer video request cannot change a queued reward. The manager
    // itself is not captured, only the engine.
    e.actions().post([&e, purpose] { dispatchReward(e, purpose); });
}

}  // namespace game
