#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;
class DailyDayGame;
class X2CoinDailyControl;

struct DailyPanelRefs {
    eng::ObjectRef panel;     // "DailyPanel", hidden until the main screen's gift button opens it
    eng::ObjectRef doubling;  // "PanelX2CoinDaily", inside it, hidden until a claim
    eng::ComponentRef<DailyDayGame> daily;
    eng::ComponentRef<X2CoinDailyControl> x2Coin;
};

// The daily gift: a dimmed panel whose window carries the DailyDayGame, four day
// cards (day number, coins, the claim button PressGetGiftByDay1-4 and the cover
// Daily_Disable_Image_Day_1-4), the coin counter CoinTxt and PressClose; above
// them the doubling panel with Earn_Txt (zoomed by its animator), the video button
// PressX2CoinGiftByDay and PressNoThanks. Built under `canvas` (default: the
// parent of gm.MainPanel); sets gm.DailyPanel and hands the panel `noticeDaily`,
// the main screen's daily badge.
DailyPanelRefs buildDailyPanel(eng::Engine& engine, GameManager& gm, eng::ObjectRef noticeDaily,
                               eng::ObjectRef canvas = {});

}  // namespace game
