#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// The robot skill's turret: it stands where it landed for timerMaxDestroy seconds,
// fires a volley of two bullets at the closest living enemy every timerMax seconds,
// flashes its muzzles for timerHideShootMax, and leaves with an explosion (sooner
// when no hero is left), giving the robot button back.
class RobotControl : public eng::Cloneable<RobotControl> {
public:
    eng::ObjectRef bulletRobot;  // template carrying a BulletRobot
    eng::ObjectRef posHandLeft;
    eng::ObjectRef posHandRight;
    eng::ObjectRef EffectShot_Left;
    eng::ObjectRef EffectShot_Right;
    float timerMax = 0.6f;
    float timerShooter = 0.0f;
    float timerMaxDestroy = 3.0f;
    float timerDestroy = 0.0f;
    bool isHideShoot = false;
    float timerHideShootMax = 0.3f;
    float timerHideShoot = 0.0f;
    eng::ObjectRef nearPlayer;
    eng::ObjectRef BtnSkillRobot;  // the scene object "RobotSkill_Btn", found on start

    void start() override;
    void update() override;
    // The closest living unit of the list in straight-line distance; ties keep the
    // earlier entry. Empty when none is alive.
    eng::ObjectRef GetClosestEnemy(const std::vector<eng::ObjectRef>& list) const;

    void visitRefs(eng::RefVisitor& v) override;

private:
    void leave();
    void fire(const eng::ObjectRef& hand, const char* name);
    void showFlashes(bool shown);

    bool leaving_ = false;
};

}  // namespace game
