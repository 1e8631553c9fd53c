// The operations a unit's animation clips call at their keyframes: launching a
// projectile, ending an archer's pulse, opening and closing a boss's attack volumes.
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "game/battle/projectiles/projectile.h"
#include "game/core/player_controller.h"

namespace game {

// Both shooters share launch(); the flag chooses which component is looked up on the spawned copy,
// ControlChuong for false and MagicHero for true.
void PlayerController::ArcherShooter() { launch(false); }
void PlayerController::MagicShooter() { launch(true); }

void PlayerController::ArcherIdle() {
    // Lowers the flag at the keyframe; shootingPulse writes it again on its next call.
    if (eng::Animator* anim = animator.get()) anim->setBool("isArcher", false);
}

void PlayerController::DoBossPlayAttack() {
    if (!isBoss) return;
    eng::setActive(listColliderAttackBoss, true);
}

void PlayerController::DoBossStopAttack() {
    if (!isBoss) return;
    eng::setActive(listColliderAttackBoss, false);
}

// Names are compared whole and case-sensitively, so the keyframe's text must match exactly. The
// result tells whether the name is known here, not whether anything happened: "ArcherShooter"
// gives true even when launch() finds no target.
bool PlayerController::onAnimationEvent(std::string_view name) {
    if (name == "ArcherShooter") {
        ArcherShooter();
    } else if (name == "MagicShooter") {
        MagicShooter();
    } else if (name == "ArcherIdle") {
        ArcherIdle();
    } else if (name == "DoBossPlayAttack") {
        DoBossPlayAttack();
    } else if (name == "DoBossStopAttack") {
        DoBossStopAttack();
    } else {
        return false;
    }
    return true;
}

// Spawns a copy of MuiTen at the weapon (the muzzle) and hands it the shot.
void PlayerController::launch(bool magic) {
    // update() leaves nearPlayer empty when no living foe remains, and a keyframe can still arrive
    // after that, so the shot is dropped without a log line.
    if (!nearPlayer) return;
    const eng::SceneObject* muzzle = currentWeapon.get();
    if (!MuiTen || muzzle == nullptr) {
        engine().log().error(object().name() + ": cannot shoot without a projectile template and a muzzle");
        return;
    }
    const eng::ObjectRef shot = engine().spawn(MuiTen, muzzle->position(), muzzle->rotation());
    Projectile* p = magic ? static_cast<Projectile*>(shot->getComponent<MagicHero>())
                          : static_cast<Projectile*>(shot->getComponent<ControlChuong>());
    if (p == nullptr) {
        engine().log().error(object().name() + ": its projectile template " + MuiTen->name() + " has no " +
                             (magic ? "MagicHero" : "ControlChuong"));
        // The copy is already spawned by now, so it must be destroyed or it would stay behind
        // without a target.
        engine().destroy(shot);
        return;
    }
    p->isBoxCoin = isBoxCoin;
    p->target = nearPlayer;
    p->RootPlayer = objectRef();
    p->indexLevel = indexLevel;
}

}  // namespace game
