#include "game/services/reward_dispatch.h"

#include <array>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/board/drag_player.h"
#include "game/board/player_offer.h"
#include "game/board/unlock_hero_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/levels/bonus_offer_panel.h"
#include "game/levels/duel_mode.h"
#include "game/results/win_lose_instance.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {

constexpr size_t kPurposeCount = 15;

// Two first-level heroes, each on the first free cell at that moment; the
// creation itself stops once the board is full.
void rewardGetNear(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) {
        gm->CreateSuccessPlayerNear(gm->GetPosPlayerCreate());
        gm->CreateSuccessPlayerNear(gm->GetPosPlayerCreate());
    }
}

void rewardGetFar(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) {
        gm->CreateSuccessPlayerFar(gm->GetPosPlayerCreate());
        gm->CreateSuccessPlayerFar(gm->GetPosPlayerCreate());
    }
}

void rewardGetPhep(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) {
        gm->CreateSuccessPlayerPhep(gm->GetPosPlayerCreate());
        gm->CreateSuccessPlayerPhep(gm->GetPosPlayerCreate());
    }
}

void rewardClampOffer(eng::Engine& engine) {
    if (IndexLvPlayerOfferPanel* panel = GameContext::of(engine).offerPanel.get()) panel->RewardClampOffer_VideoAds();
}

// The amount is read from the prices at the moment of the reward.
void rewardUnlockHeroCoins(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) {
        grantUnlockHeroCoins(*gm, unlockHeroRewardAmount(prefsOf(engine)));
    }
}

// The skills' rewards go to the published GameManager; none while no game scene runs.
void rewardSkillRobot(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) gm->RewardSkillRobot_VideoAds();
}

void rewardSkillMayBay(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) gm->RewardSkillMayBay_VideoAds();
}

void rewardSkillDongBang(eng::Engine& engine) {
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) gm->RewardSkillDongBang_VideoAds();
}

void rewardPlaneHero(eng::Engine& engine) {
    if (DragPlayer* drag = GameContext::of(engine).dragPlayer.get()) drag->RewardPlaneHero_VideoAds();
}

// One entry per purpose, by value. The lucky spin and the daily gift put their
// reward operations in the two empty slots when they arrive:
// SPIN_LUCKY -> LuckSpinGame::RewardSpinLuck_VideoAds, DAILY -> X2CoinDailyControl.
constexpr std::array<RewardOperation, kPurposeCount> kRewardTable = {
    nullptr,                // NONE
    rewardGetNear,          // GET_NEAR
    rewardGetFar,           // GET_FAR
    rewardGetPhep,          // GET_PHEP
    rewardClampMul,         // CLAMP_MUL
    nullptr,                // SPIN_LUCKY
    rewardSkillRobot,       // SKILL_ROBOT
    rewardSkillMayBay,      // SKILL_MAYBAY
    rewardSkillDongBang,    // SKILL_DONGBANG
    nullptr,                // DAILY
    rewardBonusLevel,       // BONUS_LEVEL
    rewardClampOffer,       // CLAMP_OFFER
    rewardUnlockHeroCoins,  // GET_COIN_FROM_UNLOCK_HERO
    rewardUnlockPvp,        // UNLOCK_PVP
    rewardPlaneHero,        // PLANE_HERO_AD
};

}  // namespace

bool isRewardPurpose(TYPEREWARDVIDEO purpose) {
    const int value = static_cast<int>(purpose);
    return value >= 1 && value < static_cast<int>(kPurposeCount);
}

RewardOperation rewardOperation(TYPEREWARDVIDEO purpose) {
    return isRewardPurpose(purpose) ? kRewardTable[static_cast<size_t>(purpose)] : nullptr;
}

void dispatchReward(eng::Engine& engine, TYPEREWARDVIDEO purpose) {
    if (!isRewardPurpose(purpose)) return;
    if (RewardOperation op = rewardOperation(purpose)) {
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
    e.actions().post([&e, purpose] { dispatchReward(e, purpose); });
}

}  // namespace game
