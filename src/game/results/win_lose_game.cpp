/*
 * Runs the result panel once the settlement has set coinGet. Each update shows the reward times
 * the needle's value, and two buttons lead on to the next scene load. The video button goes
 * through rewardedGate, whose callback pays the extra coins and loads after a delay; replay may
 * ask for an interstitial and then loads without that delay.
 */
#include "game/results/win_lose_game.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/saved_counter.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/saved_wallet.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager.h"
#include "game/core/wallet_math.h"
#include "game/results/kim_spin_control.h"
#include "game/results/recruit_price.h"
#include "game/services/ads_manager.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

constexpr int kInterstitialFromLevel = 3;  // shown level number reached after continuing

void stopSpinSound(const eng::Engine& engine) {
    if (SoundManager* sm = GameContext::of(engine).soundManager.get()) sm->Stop_SpinAudio();
}

}  // namespace

void WinLoseGame::update() {
    // coinGet stays at the base reward even after a multiplied payout, so this product never
    // compounds.
    if (eng::UiText* t = ValueMulCoin_Txt.get()) t->text = FormatNumber(mulCoins(coinGet, multiplier()));
}

int WinLoseGame::multiplier() const {
    const KimSpinControl* kim = kimSpinControl.get();
    // With no needle the factor is 1: the total equals coinGet and the video reward adds 0 coins.
    return kim != nullptr ? kim->valueNhanCoin : 1;
}

bool WinLoseGame::inBonusScene() const {
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    return gm != nullptr && gm->isBonusLevel;
}

void WinLoseGame::showEarned(int64_t amount) {
    if (eng::UiText* t = CoinEarned_Txt.get()) t->text = "+" + FormatNumber(amount);
}

void WinLoseGame::PressClampMulCoin_VideoAds() {
    eng::Engine& e = engine();
    playClick(e);
    stopSpinSound(e);
    // Tested before the counter below, so a press without an ad manager is not counted as a video.
    if (GameContext::of(e).adsManager.get() == nullptr) {
        e.log().info("multiplier video asked for with no ad manager; nothing shown");
        return;
    }
    incrementSaved(prefsOf(e), keys::kCountVideoAdsPlayer);
    // No IsNoAds shortcut here: the multiplier always takes a video.
    const eng::ComponentRef<WinLoseGame> self = refAs<WinLoseGame>();
    // The callback may run after this panel is gone, so it holds a reference instead of the
    // panel's address and does nothing when get() returns null.
    rewardedGate(
        e, TYPEREWARDVIDEO::CLAMP_MUL, "ClampWin",
        [self] {
            if (WinLoseGame* panel = self.get()) panel->RewardClampMul_VideoAds();
        },
        false);
}

void WinLoseGame::RewardClampMul_VideoAds() {
    KimSpinControl* kim = kimSpinControl.get();
    // Set before the multiplier is read, so that the needle is told to stop before its value
    // decides the payout.
    if (kim != nullptr) kim->isStop = true;
    const int k = multiplier();
    const int64_t total = mulCoins(coinGet, k);
    showEarned(total);
    if (eng::Animator* zoom = animatorZoom.get()) zoom->setBool("isZoom", true);
    // The base was paid by the settlement; the level's total becomes k times it.
    SavedWallet wallet(engine());
    // Only the difference is added: with coinGet 500 and k 3 the total is 1500, and 1000 goes in
    // because 500 is already there.
    wallet.add(subCoins(total, coinGet));
    // Prices are aimed again because both inputs changed. The wallet is read after the add, and
    // the target is a whole-number third of the total, 500 for 1500.
    reaimRecruitPrices(engine(), total / 3, wallet.value());
    waitCallScene();
}

void WinLoseGame::PressReplay() {
    eng::Engine& e = engine();
    playClick(e);
    stopSpinSound(e);
    AdsManager* ads = GameContext::of(e).adsManager.get();
    // The settlement has already saved any level advance, so this is the number of the level to be
    // played next. Saved index 2 gives 3, the first that asks for an ad.
    const int64_t nextShownLevel = static_cast<int64_t>(readSavedLevel(e)) + 1;
    if (ads != nullptr && nextShownLevel >= kInterstitialFromLevel) ads->ShowInterstitialAd("InterWin");
    loadNextScene();
}

void WinLoseGame::waitCallScene() {
    runAfter(kReloadDelay, [this] { loadNextScene(); });
}

void WinLoseGame::loadNextScene() {
    eng::Engine& e = engine();
    // Reloading the active scene here would open the bonus scene again, so the bonus scene leads
    // back to the normal one.
    if (inBonusScene()) {
        e.loadScene(kSceneGame);
    } else {
        e.loadScene(e.activeScene());
    }
}

// Covers each ComponentRef the class declares; a new one belongs here too, or the visitor will not
// see it.
void WinLoseGame::visitRefs(eng::RefVisitor& v) {
    v.visit(CoinEarned_Txt);
    v.visit(ValueMulCoin_Txt);
    v.visit(animatorZoom);
    v.visit(kimSpinControl);
}

}  // namespace game
