/*
 * Button handlers that play the click and then show or hide one panel each, all through the same
 * helper.
 */
#include "engine/core/scene_object.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

void showPanel(const GameManager& gm, eng::ObjectRef panel, bool show) {
    playClick(gm.engine());
    // A panel reference that is not set leaves just the click.
    if (panel) panel->setActive(show);
}

}  // namespace

void GameManager::PressDailyGift() { showPanel(*this, DailyPanel, true); }
void GameManager::PressSpinLucky() { showPanel(*this, SpinPanel, true); }
void GameManager::PressCloseSpin() { showPanel(*this, SpinPanel, false); }
void GameManager::PressMyCard() { showPanel(*this, MyCardPanel, true); }
void GameManager::PressSetting() { showPanel(*this, SettingPanel, true); }

}  // namespace game
