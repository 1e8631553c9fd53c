/*
 * Drives the turret with three clocks fed by the frame time: one for its stay, one between volleys
 * and one for a muzzle flash while it shows. A volley looks up the closest enemy in the game
 * manager's list, stores it in nearPlayer, turns the turret and spawns a bullet at each hand. fire
 * passes nearPlayer on to the bullet, which homes on it by itself from then on. leave gives the
 * button back and ends the turret.
 */
#include "game/battle/skills/robot_control.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/battle/skills/bullet_robot.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/sound_manager.h"

namespace game {

void RobotControl::visitRefs(eng::RefVisitor& v) {
    v.visit(bulletRobot);
    v.visit(posHandLeft);
    v.visit(posHandRight);
    v.visit(EffectShot_Left);
    v.visit(EffectShot_Right);
    v.visit(nearPlayer);
    v.visit(BtnSkillRobot);
}

void RobotControl::start() { BtnSkillRobot = engine().find("RobotSkill_Btn"); }

void RobotControl::update() {
    const float dt = static_cast<float>(engine().time().deltaTime());
    timerShooter += dt;
    timerDestroy += dt;
    GameManager* gm = GameContext::of(engine()).gameManager.get();

    // Leaving takes effect at the end of the frame; this frame still runs through.
    if (timerDestroy >= timerMaxDestroy || (gm != nullptr && gm->listAllPlayer.empty())) leave();

    // Runs before the firing below, so a new flash isn't charged with the frame it starts in. At
    // 0.3 s against a volley every 0.6 s, the muzzles go dark between volleys.
    if (isHideShoot) {
        timerHideShoot += dt;
        if (timerHideShoot >= timerHideShootMax) {
            showFlashes(false);
            isHideShoot = false;
        }
    }
    // Without a game manager timerShooter isn't reset, so a volley that is due stays due until
    // there is one.
    if (timerShooter < timerMax || gm == nullptr) return;
    timerShooter = 0.0f;
    nearPlayer = GetClosestEnemy(gm->listAllEnemy);
    eng::SceneObject* target = nearPlayer.get();
    if (target == nullptr) return;  // nothing to shoot: the interval starts again

    showFlashes(true);
    isHideShoot = true;
    timerHideShoot = 0.0f;
    playSound(engine(), &SoundManager::GunShootAudioBtn);
    const glm::vec3 t = target->position();
    object().lookAt({t.x, object().position().y, t.z});  // turns about the vertical axis only
    fire(posHandLeft, "BulletRobot_Left");
    fire(posHandRight, "BulletRobot_Right");
}

// The explosion and the button come once, however many frames are left before the
// removal.
void RobotControl::leave() {
    if (leaving_) return;
    leaving_ = true;
    setSkillButtonInteractable(BtnSkillRobot, true);
    spawnSkillExplosion(engine(), object().position());
    engine().destroy(objectRef());
}

void RobotControl::fire(const eng::ObjectRef& hand, const char* name) {
    const eng::SceneObject* h = hand.get();
    // A missing hand loses just its own bullet; the other hand still fires.
    if (h == nullptr || !bulletRobot) return;
    const eng::ObjectRef bullet = engine().spawn(bulletRobot, h->position(), h->rotation());
    bullet->setName(name);
    if (auto* b = bullet->getComponent<BulletRobot>()) b->target = nearPlayer;
}

void RobotControl::showFlashes(bool shown) {
    for (const eng::ObjectRef& f : {EffectShot_Left, EffectShot_Right}) {
        eng::setActive(f, shown);
    }
}

eng::ObjectRef RobotControl::GetClosestEnemy(const std::vector<eng::ObjectRef>& list) const {
    eng::ObjectRef best;
    // Starting at infinity lets the first living entry win at whatever distance; with distances 4,
    // 2 and 2 the second entry is kept, as an equal one doesn't replace it.
    float bestDistance = std::numeric_limits<float>::infinity();
    const glm::vec3 own = object().position();
    for (const eng::ObjectRef& entry : list) {
        const eng::SceneObject* o = entry.get();
        const auto* pc = o != nullptr ? o->getComponent<PlayerController>() : nullptr;
        // An entry without a PlayerController passes as living; removed objects and dead units are
        // left out.
        if (o == nullptr || (pc != nullptr && pc->isDie)) continue;
        const float d = glm::distance(own, o->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

}  // namespace game
