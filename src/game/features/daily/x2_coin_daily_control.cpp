/*
 * Offers to pay a claimed daily gift a second time for a rewarded video. A press passes the day to
 * DailyDayGame and asks rewardedGate for the video; the reward callback pays through DailyDayGame,
 * shows the doubled amount and schedules the closing of both panels. The doubled_ flag holds for
 * one showing of the panel and blocks further requests and payouts.
 */
#include "game/features/daily/x2_coin_daily_control.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_types.h"
#include "game/core/sound_manager.h"
#include "game/core/wallet_math.h"
#include "game/features/daily/daily_day_game.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

std::string plusCoins(int64_t coins) { return "+" + std::to_string(coins); }

}  // namespace

void X2CoinDailyControl::start() {
    GameContext::of(engine()).x2CoinDaily = refAs<X2CoinDailyControl>();
    eng::setText(Earn_Txt, plusCoins(valueBonus));
}

void X2CoinDailyControl::PressX2CoinGiftByDay() {
    eng::Engine& e = engine();
    playClick(e);
    if (doubled_) return;
    // Must come before the video request: the payout reads mIndexDay and then resets it to 0, so
    // each request sets it again.
    if (DailyDayGame* daily = GameContext::of(e).dailyDayGame.get()) daily->mIndexDay = indexDay;
    // No IsNoAds shortcut: doubling the gift always takes a video.
    const eng::ComponentRef<X2CoinDailyControl> self = refAs<X2CoinDailyControl>();
    rewardedGate(
        e, TYPEREWARDVIDEO::DAILY, "Daily",
        [self] {
            if (X2CoinDailyControl* c = self.get()) c->RewardX2CoinDaily_VideoAds();
        },
        false);
}

void X2CoinDailyControl::RewardX2CoinDaily_VideoAds() {
    if (doubled_) return;
    // Set before paying, so a second reward callback stops at the check above.
    doubled_ = true;
    if (DailyDayGame* daily = GameContext::of(engine()).dailyDayGame.get()) daily->mGetX2CoinDaily_Ads();
    // Shows the total, not the extra payment: a gift of 100 reads "+200", while the wallet
    // receives 100 now and got the first 100 at the claim.
    eng::setText(Earn_Txt, plusCoins(mulCoins(valueBonus, 2)));
    if (eng::Animator* zoom = animatorZoom.get()) zoom->setBool("isZoom", true);
    waitCallClose();
}

void X2CoinDailyControl::PressNoThanks() {
    playClick(engine());
    closePanels();
}

void X2CoinDailyControl::waitCallClose() {
    runAfter(kCloseDelay, [this] { closePanels(); });
}

// Hides this panel itself as well as the daily panel, so it is not still active when the daily
// panel is next opened.
void X2CoinDailyControl::closePanels() {
    object().setActive(false);
    if (DailyDayGame* daily = GameContext::of(engine()).dailyDayGame.get()) daily->HideDailyPanel();
}

void X2CoinDailyControl::visitRefs(eng::RefVisitor& v) {
    v.visit(Earn_Txt);
    v.visit(animatorZoom);
}

}  // namespace game
