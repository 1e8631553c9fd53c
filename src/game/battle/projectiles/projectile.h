#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Collider;
class MeshRenderer;
}  // namespace eng

namespace game {

class PlayerController;

// What the three projectiles share: the launch contract, the strike (damage, coin
// gift, removal) and the timed hide of the struck unit's coin label. The launcher
// spawns a copy of the shooter's MuiTen template at the shooter's weapon and sets
// the four fields before the next frame.
class Projectile : public eng::Component {
public:
    eng::ObjectRef target;      // the shooter's target when it fired
    eng::ObjectRef RootPlayer;  // the shooter: its tag is the side, its level the damage row
    bool isBoxCoin = false;     // the shooter is a coin box: aim at the target itself
    int indexLevel = 0;         // the shooter's level at launch

    void onTriggerEnter(eng::Collider& other) override { hitRules(other); }
    void onTriggerStay(eng::Collider& other) override { hitRules(other); }
    void visitRefs(eng::RefVisitor& v) override;

    // Hides the struck unit's coin label 0.3 s later. The timer runs on the struck
    // unit, since the projectile is gone by then.
    static void waitHideGiftCoin(PlayerController& struck);

protected:
    Projectile() = default;
    Projectile(const Projectile&) = default;

    virtual void hitRules(eng::Collider& other) = 0;

    // Which side a touched object is on: true when it counts (tagged "Player" or
    // "Enemy" and not of the shooter's side). A projectile whose shooter is gone
    // has no side and is removed.
    bool opposite(const eng::SceneObject& other);
    // The bolt's and the arrow's aim: 1.7 above the target, or the target itself for
    // a coin box's shot.
    glm::vec3 raisedAim() const;
    // Re-aims at `aim` and moves by `step` x speed x frame time in its own frame.
    void fly(const glm::vec3& aim, const glm::vec3& step, float speed);
    // Damage by the shooter's current level, the coin gift of an enemy or coin box,
    // and removal; the projectile strikes only once.
    void strike(PlayerController& struck);
    void remove();
    // The bolt's and the arrow's shared first rules: the unit of the other side that
    // was touched, itself (no parent lookup); none for a friend or a non-unit. A dead
    // unit, a missing controller or a second strike removes the projectile instead.
    PlayerController* liveStruckUnit(eng::Collider& other);

    bool isTrigger_ = false;
};

// The archers' palm blast: curves onto its target, forward and upward at once.
class ControlChuong : public eng::Cloneable<ControlChuong, Projectile> {
public:
    void update() override;

protected:
    void hitRules(eng::Collider& other) override;

private:
    float speedBullet_ = 6.0f;
};

// The mages' magic bolt: flies at a point above its target and waits there while a
// finishing boss cannot be hurt.
class MagicHero : public eng::Cloneable<MagicHero, Projectile> {
public:
    void update() override;

protected:
    void hitRules(eng::Collider& other) override;

private:
    float speedBullet_ = 6.0f;
};

// An arrow with a trail coloured by the shooter's level. Nothing launches it yet; a
// template may carry it. With its target gone it stays where it is.
class MuiTenControl : public eng::Cloneable<MuiTenControl, Projectile> {
public:
    float speedBullet = 6.0f;
    eng::ComponentRef<eng::MeshRenderer> trail;
    std::vector<glm::vec4> listColorTrail;  // by level index

    void start() override;
    void update() override;
    void visitRefs(eng::RefVisitor& v) override;

protected:
    void hitRules(eng::Collider& other) override;
};

}  // namespace game
