/*
 * Runs the daily gift panel from offer to payout. On start it compares the saved day keys and
 * opens at most one day's button. A claim pays the wallet through GameManager, hands the day and
 * amount to the doubling panel, covers the days, saves the claim and refreshes the badge. If the
 * player then completes the video, X2CoinDailyControl calls back into mGetX2CoinDaily_Ads, which
 * pays the day held in mIndexDay again.
 */
#include "game/features/daily/daily_day_game.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"
#include "game/features/daily/x2_coin_daily_control.h"
#include "game/features/notice/claim_moment.h"
#include "game/features/notice/daily_days.h"
#include "game/features/notice/notice_refresh.h"

namespace game {

void DailyDayGame::start() {
    GameContext::of(engine()).dailyDayGame = refAs<DailyDayGame>();
    // A damaged day key reads as nothing: the run counts as ended.
    const std::optional<DailyDayKeys> days = readDailyDayKeys(engine());
    // The current day is on offer only when it is exactly one past the claimed day: with day 1
    // claimed and current day 2, 2 == 1 + 1 offers day 2; if day 2 is claimed as well, 2 == 3
    // fails and nothing is offered.
    if (days && days->indexDayGift == days->claimedDay + 1) {
        ShowGiftByDay(days->indexDayGift);
    } else {
        // One past the last day matches no k in ShowGiftByDay, so each day ends up covered.
        ShowGiftByDay(kDailyDays + 1);
    }
}

void DailyDayGame::onEnable() { showWallet(); }

void DailyDayGame::showWallet() {
    if (const GameManager* gm = GameContext::of(engine()).gameManager.get()) {
        eng::setText(CoinTxt, FormatNumber(gm->coinGame));
    }
}

// Also plays the click, so callers such as start() and the payouts sound it too. The two lists are
// checked separately and may differ in length.
void DailyDayGame::ShowGiftByDay(int indexDay) {
    playClick(engine());
    for (int k = 1; k <= kDailyDays; ++k) {
        const bool offered = k == indexDay;
        const size_t i = static_cast<size_t>(k - 1);
        if (i < Daily_Disable_Image_Day.size()) eng::setActive(Daily_Disable_Image_Day[i], !offered);
        if (i < ReceiveBtn.size()) {
            if (eng::UiButton* b = ReceiveBtn[i].get()) b->interactable = offered;
        }
    }
}

void DailyDayGame::PressGetGiftByDay(int indexDay) {
    eng::Engine& e = engine();
    // A day with no gift counts as 0: no coins are added, but the claim is still carried through
    // and saved.
    const int64_t gift = dailyGiftCoins(indexDay).value_or(0);
    if (gift > 0) AddCoins(gift);

    if (eng::SceneObject* panel = PanelX2CoinDaily.get()) {
        panel->setActive(true);
        if (auto* doubling = panel->getComponent<X2CoinDailyControl>()) {
            // X2CoinDailyControl uses indexDay to choose the day it doubles and valueBonus for the
            // amounts it shows.
            doubling->indexDay = indexDay;
            doubling->valueBonus = gift;
        }
    }
    ShowGiftByDay(kDailyDays + 1);

    eng::SettingsStore& prefs = prefsOf(e);
    // Both keys take the claimed day; moving on to the next day is not done here.
    prefs.setInt(keys::kCheckDaNhanGiftDay, indexDay);
    prefs.setInt(keys::kIndexDayGift, indexDay);
    // Without a clock the day is still stored as claimed, and kDateDaily keeps its earlier value.
    if (const eng::WallClock* clock = e.service<eng::WallClock>()) {
        prefs.setString(keys::kDateDaily, formatClaimMoment(clock->now().local));
    } else {
        e.log().info("daily gift claimed with no wall clock; the claim moment is not saved");
    }
    // Called last, when the claim's keys have already been written.
    CheckNoticeSetting();
}

void DailyDayGame::AddCoins(int64_t gift) {
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm == nullptr) {
        engine().log().info("daily gift of " + std::to_string(gift) + " coins with no game scene; nothing added");
        return;
    }
    // The panel shows the wallet in its own counter, and the header under the panel
    // follows, so closing the panel shows the new wallet at once.
    gm->ChangeCoin(gift);
    // Reads coinGame back after the change, so the counter shows the saturated total rather than
    // its own sum.
    eng::setText(CoinTxt, FormatNumber(gm->coinGame));
}

void DailyDayGame::mGetX2CoinDaily_Ads() {
    // PressX2CoinGiftByDay sets mIndexDay before it asks for the video. A day without a gift adds
    // nothing.
    if (const std::optional<int64_t> gift = dailyGiftCoins(mIndexDay)) AddCoins(*gift);
    // Spent: a second reward for the same claim doubles nothing.
    mIndexDay = 0;
    ShowGiftByDay(kDailyDays + 1);
}

void DailyDayGame::PressClose() {
    playClick(engine());
    HideDailyPanel();
}

void DailyDayGame::HideDailyPanel() {
    // Hides the parent object, not this one, so whatever else sits under that parent disappears
    // with it.
    if (eng::SceneObject* panel = object().parent().get()) panel->setActive(false);
}

void DailyDayGame::CheckNoticeSetting() {
    refreshNoticeBadges(engine(), NoticeHolder::DailyDayGame, NoticeBadges{{}, _imageNoticeDaily});
}

void DailyDayGame::visitRefs(eng::RefVisitor& v) {
    for (eng::ObjectRef& cover : Daily_Disable_Image_Day) v.visit(cover);
    for (eng::ComponentRef<eng::UiButton>& button : ReceiveBtn) v.visit(button);
    v.visit(CoinTxt);
    v.visit(_imageNoticeDaily);
    v.visit(PanelX2CoinDaily);
}

}  // namespace game
