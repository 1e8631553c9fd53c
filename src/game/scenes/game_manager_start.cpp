#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/saved_wallet.h"
#include "game/services/ads_manager.h"
#include "game/services/game_events.h"

namespace game {

// The start-up of a game scene: first-run defaults, the published instance, the
// banner, the wallet and the header, the board from the store, then the level,
// duel or bonus set-up. It runs every feature's part in turn, so it lives here
// with the rest of the wiring.
void GameManager::start() {
    engine().setTargetFrameRate(60);
    applyFirstRunDefaults();
    ctx().gameManager = refAs<GameManager>();
    if (AdsManager* ads = ctx().adsManager.get()) ads->ShowBanner();

    coinGame = readSavedWallet(engine());  // a damaged wallet is not written back yet
    ShowCoin();

    showTutorialHints();
    eng::setActive(listSkillBtn, false);
    if (!isBonusLevel) showModeTexts();

    listPosContainerPlayer.clear();
    for (int row = 0; row < numberRow; ++row) {
        // Centre, left of centre, right of centre, far left, far right.
        for (int column : {2, 1, 3, 0, 4}) listPosContainerPlayer.push_back({column, row});
    }
    readUnlockedLists();
    readSavedBoard();
    if (isBonusLevel) LoadBonusLineUp();
    CreateGrid();

    if (isBonusLevel) {
        CreateBonusBoss();
    } else {
        showDuelEntryState();
        if (ctx().constance.IS_MODE_PVP) {
            LoadMapPVPGame();
            eng::setActive(ObjectProccessLevel, false);
        } else {
            LoadMapLevel();
            eng::setActive(ObjectProccessLevel, true);
        }
    }
    UpdateStatusBuyPlayer();
    UpdateStatusSkill();
    if (!isBonusLevel) LoadItemLevelImg(readSavedLevel(engine()));
    showEnvironment();
    if (ctx().constance.IS_MODE_PVP) eng::setText(NameLevel_Txt, "");
    CheckIndexLevelPlayerOffer();
    sendGameEvent(engine(), "Level_Start_" + std::to_string(readSavedLevel(engine()) + 1));  // in every mode
}

}  // namespace game
