#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class UiButton;
class UiText;
}  // namespace eng

namespace game {

// The daily gift's panel: four days of coins, one claim a day. When it first
// starts (the first time the panel is shown in a scene load) it offers the current
// day if that day has not been claimed yet; a claim pays the day's coins, opens the
// doubling panel, saves the day and the moment, and refreshes the daily badge.
// Published as GameContext::dailyDayGame when it starts.
class DailyDayGame : public eng::Cloneable<DailyDayGame> {
public:
    // Index 0 is day 1; at least four entries are used, missing ones are skipped.
    std::vector<eng::ObjectRef> Daily_Disable_Image_Day;       // each day's "not available" cover
    std::vector<eng::ComponentRef<eng::UiButton>> ReceiveBtn;  // button k claims day k + 1
    eng::ComponentRef<eng::UiText> CoinTxt;                    // the wallet while the panel is open
    eng::ObjectRef _imageNoticeDaily;                          // the main screen's daily badge
    int mIndexDay = 0;                                         // the day the doubling video doubles
    eng::ObjectRef PanelX2CoinDaily;                           // the doubling panel

    void start() override;
    // Shows the wallet each time the panel opens.
    void onEnable() override;

    // Makes day `indexDay` claimable and covers every other day; 5 (or any day
    // outside 1-4) covers all four.
    void ShowGiftByDay(int indexDay);
    void PressGetGiftByDay(int indexDay);
    // Adds whole coins to the wallet (saturating) and shows it in CoinTxt.
    void AddCoins(int64_t gift);
    // The doubling video's pay-out: day mIndexDay's gift once more, then every day
    // covered. A day is doubled at most once.
    void mGetX2CoinDaily_Ads();
    void PressClose();
    void HideDailyPanel();
    // The badge refresh for the daily badge alone.
    void CheckNoticeSetting();

    void visitRefs(eng::RefVisitor& v) override;

private:
    void showWallet();
};

}  // namespace game
