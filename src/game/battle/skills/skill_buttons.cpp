// The three skill buttons: their free-token labels and video icons, and the presses,
// each paid by the saved free token, the scene's no-ads switch or a rewarded video.
#include <array>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/sound_manager.h"
#include "game/services/game_events.h"
#include "game/services/rewarded_gate.h"

namespace game {

namespace {

struct Skill {
    const char* tokenKey;  // saved 1 = the next use is free; also the video placement
    TYPEREWARDVIDEO purpose;
    const char* event;
    void (GameManager::*reward)();
};

// In the order of the buttons' labels and icons: robot, plane, freeze.
constexpr std::array<Skill, 3> kSkills = {{
    {keys::kSkillRobot, TYPEREWARDVIDEO::SKILL_ROBOT, "Click_Skill_Robot", &GameManager::RewardSkillRobot_VideoAds},
    {keys::kSkillMayBay, TYPEREWARDVIDEO::SKILL_MAYBAY, "Click_Skill_MayBay", &GameManager::RewardSkillMayBay_VideoAds},
    {keys::kSkillDongBang, TYPEREWARDVIDEO::SKILL_DONGBANG, "Click_Skill_DongBang",
     &GameManager::RewardSkillDongBang_VideoAds},
}};

// The token first; then the gate (the no-ads switch, else a video). The event goes
// out on every press, before any video has been watched.
void useSkill(GameManager& gm, const Skill& skill) {
    eng::SettingsStore& prefs = gm.prefs();
    if (prefs.getInt(skill.tokenKey, 0) == 1) {
        (gm.*skill.reward)();
        prefs.setInt(skill.tokenKey, 0);
        gm.UpdateStatusSkill();
    } else {
        const eng::ComponentRef<GameManager> self = gm.refAs<GameManager>();
        rewardedGate(
            gm.engine(), skill.purpose, skill.tokenKey,
            [self, reward = skill.reward] {
                if (GameManager* m = self.get()) (m->*reward)();
            },
            true);
    }
    sendGameEvent(gm.engine(), skill.event);
}

}  // namespace

void GameManager::UpdateStatusSkill() {
    for (size_t i = 0; i < kSkills.size(); ++i) {
        const bool free = prefs().getInt(kSkills[i].tokenKey, 0) == 1;
        if (i < listSkillTry_Txt.size()) {
            if (eng::UiText* label = listSkillTry_Txt[i].get()) label->object().setActive(free);
        }
        if (i < listSkillVideoAds.size()) eng::setActive(listSkillVideoAds[i], !free);
    }
}

void GameManager::PressRobotSkill() {
    playClick(engine());
    if (prefs().getInt(keys::kTutorialSkill, 0) == 1) {
        eng::setActive(TutorialSkillRobot_Panel, false);
        eng::setActive(HandSkillRobot, false);
    }
    startFight();  // starts the tutorial's fight on level 3; any other fight already runs
    useSkill(*this, kSkills[0]);
}

void GameManager::PressMayBaySkill() {
    playClick(engine());
    useSkill(*this, kSkills[1]);
}

void GameManager::PressDongBangSkill() {
    playClick(engine());
    useSkill(*this, kSkills[2]);
}

}  // namespace game
