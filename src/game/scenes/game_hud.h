#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class GameManager;

// The canvas of "SceneGame": MainPanel with the header (coins, level, level name,
// progress strip), the three buy buttons with their prices and video icons, the
// tutorial hints, and hidden, named placeholders for the features that come later.
// Fills the matching GameManager fields.
//
// The main screen's side buttons open the daily gift, the lucky spin, the album
// and the settings; the first two carry the notice badges, hidden until a
// refresh lights them.
struct MainScreenRefs {
    eng::ObjectRef dailyButton, spinButton, albumButton, settingButton;
    eng::ObjectRef noticeDaily;      // "_imageNoticeDaily"
    eng::ObjectRef noticeLuckySpin;  // "_imageNoticeLuckySpin"
};
MainScreenRefs buildGameHud(eng::Engine& engine, GameManager& gm);

}  // namespace game
