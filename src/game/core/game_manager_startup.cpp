/*
 * Gives GameManager its access to context and settings, and prepares a scene's first state: saved
 * defaults, tutorial hints and header texts. The defaults must be written before the wallet, board
 * and unlocked lists are read, or a first run would miss them.
 */
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/saved_wallet.h"

namespace game {

GameContext& GameManager::ctx() const { return GameContext::of(engine()); }
eng::SettingsStore& GameManager::prefs() const { return prefsOf(engine()); }
bool GameManager::soundOn() const { return prefs().getInt(keys::kIsOnSound, 1) == 1; }
std::string GameManager::FormatNumber(int64_t money) { return game::FormatNumber(money); }

void GameManager::applyFirstRunDefaults() {
    eng::SettingsStore& p = prefs();
    // Any non-zero flag skips the whole block, so later starts never overwrite saved progress.
    if (p.getInt(keys::kFirstGame, 0) != 0) return;
    p.setString(keys::kListContainerPlayer, "2,0,near,0");
    p.setString(keys::kListUnlockedPlayerNear, "0");
    p.setString(keys::kListUnlockedPlayerFar, "0");
    writeSavedWallet(p, kFirstRunCoins);
    p.setFloat(keys::kCurrentCoinBuyNear, 50.0f);
    p.setFloat(keys::kCurrentCoinBuyFar, 50.0f);
    p.setFloat(keys::kCurrentCoinBuyPhep, 50.0f);
    p.setInt(keys::kSkillRobot, 1);
    p.setInt(keys::kSkillMayBay, 0);
    p.setInt(keys::kSkillDongBang, 0);
    // The flag is set last, so a run that stops partway through the defaults writes them all again
    // next time.
    p.setInt(keys::kFirstGame, 1);
}

void GameManager::showTutorialHints() {
    if (prefs().getInt(keys::kTutorial, 0) != 0) return;
    // The attack buttons are hidden at every step until the tutorial flag is set; step 1 therefore
    // shows no hint but still hides them.
    eng::setActive(listBtnATK, false);
    const int step = prefs().getInt(keys::kStepTutorial, 0);
    if (step == 0) {
        eng::setActive(eng::refAt(listStepTutorial1, 0), true);
    } else if (step == 2) {
        eng::setActive(eng::refAt(listStepTutorial2, 0), true);
    }
}

void GameManager::showModeTexts() {
    ConstanceGame& c = ctx().constance;
    // Earnings live in the context, which outlives a scene load, so they are cleared here or the
    // last level's coins would carry over.
    c.COIN_GET_IN_LEVEL = 0;
    auto labelOf = [&](size_t i) {
        // A missing or empty slot yields null, and the callers below then skip that label.
        eng::SceneObject* o = eng::refAt(listObjectPVP, i).get();
        return o != nullptr ? o->getComponentInChildren<eng::UiText>(true) : nullptr;
    };
    auto setLevelTexts = [&](bool shown) {
        for (const eng::ComponentRef<eng::UiText>& t : {NameLevel_Txt, Level_Txt}) {
            if (t) t->object().setActive(shown);
        }
    };
    if (c.IS_MODE_PVP) {
        if (eng::UiText* t = labelOf(0)) t->text = "Player";
        if (eng::UiText* t = labelOf(1)) t->text = c.NAME_PLAYER_1;
        setLevelTexts(false);
        eng::setActive(listObjectPVP, true);
    } else {
        // The saved level counts from zero, so a stored 0 reads "LEVEL 1".
        eng::setText(Level_Txt, "LEVEL " + std::to_string(readSavedLevel(engine()) + 1));
        setLevelTexts(true);
        eng::setActive(listObjectPVP, false);
    }
}

}  // namespace game
