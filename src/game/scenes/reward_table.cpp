#include "game/scenes/reward_table.h"

#include "engine/core/engine.h"
#include "game/board/drag_player.h"
#include "game/board/player_offer.h"
#include "game/board/unlock_hero_game.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/features/daily/x2_coin_daily_control.h"
#include "game/features/spin/luck_spin_game.h"
#include "game/levels/bonus_offer_panel.h"
#include "game/levels/duel_mode.h"
#include "game/results/win_lose_instance.h"

namespace game {

namespace {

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
        grantUnlockHeroCoins(*gm, unlockHeroRewardAmount(engine));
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

void rewardDaily(eng::Engine& engine) {
    if (X2CoinDailyControl* doubling = GameContext::of(engine).x2CoinDaily.get())
        doubling->RewardX2CoinDaily_VideoAds();
}

// The extra wheel turn goes to the published wheel, which spins it at once.
void rewardSpinLucky(eng::Engine& engine) {
    if (LuckSpinGame* spin = GameContext::of(engine).luckSpinGame.get()) spin->RewardSpinLuck_VideoAds();
}

void rewardPlaneHero(eng::Engine& engine) {
    if (DragPlayer* drag = GameContext::of(engine).dragPlayer.get()) drag->RewardPlaneHero_VideoAds();
}

// One entry per purpose, by value.
constexpr RewardTable kRewardTable = {
    nullptr,                // NONE
    rewardGetNear,          // GET_NEAR
    rewardGetFar,           // GET_FAR
    rewardGetPhep,          // GET_PHEP
    rewardClampMul,         // CLAMP_MUL
    rewardSpinLucky,        // SPIN_LUCKY
    rewardSkillRobot,       // SKILL_ROBOT
    rewardSkillMayBay,      // SKILL_MAYBAY
    rewardSkillDongBang,    // SKILL_DONGBANG
    rewardDaily,            // DAILY
    rewardBonusLevel,       // BONUS_LEVEL
    rewardClampOffer,       // CLAMP_OFFER
    rewardUnlockHeroCoins,  // GET_COIN_FROM_UNLOCK_HERO
    rewardUnlockPvp,        // UNLOCK_PVP
    rewardPlaneHero,        // PLANE_HERO_AD
};

}  // namespace

const RewardTable& gameRewardTable() { return kRewardTable; }

}  // namespace game
