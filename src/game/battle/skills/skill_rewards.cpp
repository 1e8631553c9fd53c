// What the three skills do once paid: the robot lands, the plane takes off, the
// enemies freeze.
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

constexpr int kRobotMarker = 10;  // the spawn marker whose x places the robot
constexpr float kRobotHeight = 1.6f;
constexpr float kRobotZ = -1.2f;
constexpr double kRobotEffectSeconds = 0.5;
constexpr double kPlaneEffectSeconds = 1.0;

// A copy of the template at a point with the template's own turn, under `parent`
// (keeping the point). Empty when the template is missing.
eng::ObjectRef land(eng::Engine& engine, const eng::ObjectRef& templ, const glm::vec3& at,
                    const eng::ObjectRef& parent) {
    if (!templ) return {};
    const eng::ObjectRef copy = engine.spawn(templ, at, templ->localRotation());
    if (parent) copy->setParent(parent, true);
    return copy;
}

// The effect is removed by its own ref, so a second skill called meanwhile keeps its own.
void showEffect(GameManager& gm, const eng::ObjectRef& templ, const glm::vec3& at, double seconds,
                eng::ObjectRef* shown) {
    if (!templ) return;
    const eng::ObjectRef effect = gm.engine().spawn(templ, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (shown != nullptr) *shown = effect;
    gm.runAfter(seconds, [&engine = gm.engine(), effect] {
        if (effect) engine.destroy(effect);
    });
}

}  // namespace

void GameManager::RewardSkillRobot_VideoAds() {
    const eng::SceneObject* marker =
        listPosShowEnemy.size() > static_cast<size_t>(kRobotMarker) ? listPosShowEnemy[kRobotMarker].get() : nullptr;
    if (marker == nullptr) {
        engine().log().error("robot skill: no spawn marker 10 to land on; no robot");
        return;
    }
    playSound(engine(), &SoundManager::RobotAudioBtn);
    setSkillButtonInteractable(BtnSkillRobot, false);
    const glm::vec3 at{marker->position().x, kRobotHeight, kRobotZ};
    showEffect(*this, EffectXuatHienRobot, at, kRobotEffectSeconds, &effXuatHienRobot);
    land(engine(), Robot, at, ParentListPlayer);
}

void GameManager::RewardSkillMayBay_VideoAds() {
    const eng::SceneObject* start = PosStartPlane.get();
    if (start == nullptr) {
        engine().log().error("plane skill: no PosStartPlane to take off from; no plane");
        return;
    }
    playSound(engine(), &SoundManager::MayBayAudioBtn);
    setSkillButtonInteractable(BtnSkillMayBay, false);
    const glm::vec3 at = start->position();
    showEffect(*this, EffectXuatHienMayBay, at, kPlaneEffectSeconds, nullptr);
    land(engine(), ObjectMayBay, at, ParentListPlayer);
}

void GameManager::RewardSkillDongBang_VideoAds() {
    playSound(engine(), &SoundManager::DongBangAudioBtn);
    setSkillButtonInteractable(BtnSkillDongBang, false);
    IsDongBangAllEnemy = true;
    timerDongBang = 0.0f;
}

}  // namespace game
