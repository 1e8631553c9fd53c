/*
 * Runs the offer of a bonus level: showing it raises a saved count, and that count decides which
 * of the two play buttons is visible. Both play routes end in the same scene load, one directly
 * and one through the rewarded gate, while skipping hides the offer and hands over to the game
 * manager's win panel.
 */
#include "game/levels/bonus_offer_panel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_counter.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

constexpr size_t kFreeButton = 0;
constexpr size_t kVideoButton = 1;

}  // namespace

void rewardBonusLevel(eng::Engine& engine) { engine.loadScene(kSceneBonus); }

void LvBonusCoinPanel::start() {
    // The count is raised before it is compared, so 1 marks the first offer; it goes up even when
    // the buttons turn out to be missing below.
    const bool firstOffer = incrementSaved(prefsOf(engine()), keys::kCountBonusLv) == 1;
    if (listBtnBonus.size() < 2) {
        engine().log().error("bonus offer panel needs its free and video buttons; " +
                             std::to_string(listBtnBonus.size()) + " set");
    } else {
        eng::setActive(listBtnBonus[kFreeButton], firstOffer);
        eng::setActive(listBtnBonus[kVideoButton], !firstOffer);
    }
    if (BGMusic* music = GameContext::of(engine()).bgMusic.get()) music->Play_BGMusic();
}

void LvBonusCoinPanel::PressPlayNow_Free() { rewardBonusLevel(engine()); }

void LvBonusCoinPanel::PressBonusLevel_VideoAds() {
    eng::Engine& e = engine();
    playClick(e);
    // The callback holds the engine rather than the panel, so granting the reward reads nothing
    // from this object.
    rewardedGate(
        e, TYPEREWARDVIDEO::BONUS_LEVEL, "BonusLevel", [&e] { rewardBonusLevel(e); }, true);
}

void LvBonusCoinPanel::PressSkip() {
    object().setActive(false);
    GameManager* gm = GameContext::of(engine()).gameManager.get();
    eng::SceneObject* win = gm != nullptr ? gm->WinGamePanel.get() : nullptr;
    if (win == nullptr) {
        engine().log().error("bonus offer skipped but the scene has no win panel");
        return;
    }
    win->setActive(true);
}

}  // namespace game
