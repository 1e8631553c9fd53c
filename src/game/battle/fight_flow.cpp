// Starting a fight and ending it: the Fight button, the battle-end and freeze check
// every frame, and the result panel 3.5 s after the result.
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/battle/battle_rules.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// Sets the trigger on each unit that still has an object, a PlayerController and an animator; the
// others are skipped, and an empty list does nothing.
void triggerWin(const std::vector<eng::ObjectRef>& units) {
    for (const eng::ObjectRef& u : units) {
        const auto* pc = u ? u->getComponent<PlayerController>() : nullptr;
        if (eng::Animator* a = pc != nullptr ? pc->animator.get() : nullptr) a->setTrigger("TriggerWin");
    }
}

}  // namespace

// Prepares the scene and then lets the fight begin by way of startFight(). The tutorial, button
// and label changes further down are made even when the skill tutorial holds the fight back.
void GameManager::PressFight() {
    playClick(engine());
    eng::SettingsStore& p = prefs();
    const int level = readSavedLevel(engine());
    const bool duel = ctx().constance.IS_MODE_PVP;
    if (musicStopsAtFight(level)) {
        if (BGMusic* music = ctx().bgMusic.get()) music->Stop_BGMusic();
    }

    // Cleared only when the robot skill tutorial opens. The saved flag is set at the same moment,
    // so a later press on this level takes the else branch and starts the fight.
    bool start = true;
    if (level == 2) {
        if (p.getInt(keys::kTutorialSkill, 0) == 0 && TutorialSkillRobot_Panel) {
            // The player starts this fight with the robot skill.
            eng::setActive(TutorialSkillRobot_Panel, true);
            eng::setActive(HandSkillRobot, true);
            p.setInt(keys::kTutorialSkill, 1);
            start = false;
        } else {
            eng::setActive(TutorialSkillRobot_Panel, false);
            eng::setActive(HandSkillRobot, false);
        }
    } else {
        if (!isBonusLevel && !duel) {
            const int videos = p.getInt(keys::kCountVideoAdsPlayer, 0);
            const int losses = p.getInt(keys::kCountLoseGame, 0);
            // At index 9, six videos give boss level 2, while five videos and one loss give 4. An
            // empty result means ReloadInfoBoss is not called.
            if (const std::optional<int> bossLevel = bossLevelAtFight(level, videos, losses))
                ReloadInfoBoss(*bossLevel);
        }
        eng::setActive(TutorialSkillRobot_Panel, false);
        eng::setActive(HandSkillRobot, false);
    }
    // The saved level also applies during a duel, so a duel starts even if the tutorial branch has
    // just cleared start.
    if (start || duel) startFight();

    // Saving step 2 makes this condition fail from then on, so the hint is hidden once for step 1.
    if (p.getInt(keys::kTutorial, 0) == 0 && p.getInt(keys::kStepTutorial, 0) == 1) {
        eng::setActive(eng::refAt(listStepTutorial1, 2), false);
        p.setInt(keys::kStepTutorial, 2);
    }
    for (const eng::ObjectRef& hero : listAllPlayer) {
        eng::SceneObject* h = hero.get();
        if (h == nullptr) continue;
        h->setRotation(glm::quat(1, 0, 0, 0));
        const auto* pc = h->getComponent<PlayerController>();
        if (eng::TextMesh* label = pc != nullptr ? pc->LinkPlayer_Txt.get() : nullptr) {
            label->object().setLocalEulerAngles({11.2f, 0.0f, 0.0f});
        }
    }
    if (level >= 2) eng::setActive(listSkillBtn, true);
    eng::setActive(listObjectButton, false);
    eng::setActive(listPlayerOffer, false);
}

void GameManager::startFight() { isStartFight = true; }

// The end check does not look at isStartFight, so both unit lists must be filled before the first
// update, or the empty side counts as beaten.
void GameManager::update() {
    // A result is final: once either flag is set nothing below runs again, which keeps the sound
    // and the delayed panel to one each.
    if (isLoseGame || isWinGame) return;
    // Losing comes first: both sides gone in the same frame is a loss.
    if (listAllPlayer.empty() || listAllEnemy.empty()) {
        const bool lost = listAllPlayer.empty();
        (lost ? isLoseGame : isWinGame) = true;
        // The surviving side celebrates, enemies included; if both sides are gone the list is
        // empty and no unit is triggered.
        triggerWin(lost ? listAllEnemy : listAllPlayer);
        for (const eng::ObjectRef& b : {BtnSkillRobot, BtnSkillMayBay, BtnSkillDongBang}) eng::setActive(b, false);
        if (!lost) eng::setActive(Confetti_WinGame, true);
        waitShowWinGame();
    }
    // Counts the freeze in frame time. When it reaches timerDongBangMax the timer returns to zero
    // for the next freeze and the skill button can be pressed again.
    if (IsDongBangAllEnemy) {
        timerDongBang += static_cast<float>(engine().time().deltaTime());
        if (timerDongBang >= timerDongBangMax) {
            IsDongBangAllEnemy = false;
            timerDongBang = 0.0f;
            eng::SceneObject* b = BtnSkillDongBang.get();
            if (auto* button = b != nullptr ? b->getComponent<eng::UiButton>() : nullptr) button->interactable = true;
        }
    }
}

// Call this after a result flag is set, since the sound is picked from isLoseGame.
void GameManager::waitShowWinGame() {
    playSound(engine(), isLoseGame ? &SoundManager::LoseGameSound : &SoundManager::WinGameSound);
    runAfter(3.5, [this] {
        // Read when the timer fires, not when the fight ends, so the saved level must stay put for
        // those 3.5 s: index 3 offers the bonus level, but 4 would show the plain win panel.
        const int level = readSavedLevel(engine());
        switch (resultPanelFor(isLoseGame, isBonusLevel, ctx().constance.IS_MODE_PVP, level)) {
            case ResultPanel::Lose:
                eng::setActive(LoseGamePanel, true);
                break;
            case ResultPanel::BonusLevel:
                eng::setActive(BonusLevelPanel, true);
                break;
            case ResultPanel::Win:
                eng::setActive(WinGamePanel, true);
                break;
        }
    });
}

}  // namespace game
