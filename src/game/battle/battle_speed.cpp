/*
 * Holds the chosen speed in speed_ and turns it into a step request on every update. start() loads
 * the saved choice, PressBattleSpeed() flips and saves it, and both refresh the label. The label
 * follows the choice at all times, while the request falls back to one step outside a running
 * fight.
 */
#include "game/battle/battle_speed.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/time/step_rate.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

void askSteps(const eng::Engine& engine, int steps) {
    if (eng::StepRate* rate = engine.service<eng::StepRate>()) rate->request(steps);
}

}  // namespace

int BattleSpeed::savedSpeed(const eng::SettingsStore& prefs) {
    return prefs.getInt(keys::kBattleSpeed, kNormal) == kDouble ? kDouble : kNormal;
}

void BattleSpeed::start() {
    speed_ = savedSpeed(prefsOf(engine()));
    showSpeed();
}

void BattleSpeed::PressBattleSpeed() {
    playClick(engine());
    speed_ = speed_ == kDouble ? kNormal : kDouble;
    prefsOf(engine()).setInt(keys::kBattleSpeed, speed_);
    showSpeed();
}

void BattleSpeed::update() {
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    const bool fighting = gm != nullptr && gm->isStartFight && !gm->isWinGame && !gm->isLoseGame;
    eng::setActive(button, fighting);
    // Repeated on each update, so the first one to see a win or loss flag drops the rate to one.
    askSteps(engine(), fighting ? speed_ : kNormal);
}

void BattleSpeed::onDisable() { askSteps(engine(), kNormal); }

void BattleSpeed::showSpeed() {
    if (eng::UiText* text = label.get()) text->text = speed_ == kDouble ? "x2" : "x1";
}

}  // namespace game
