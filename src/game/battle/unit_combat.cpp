// A unit's fight behaviour, run every frame while a fight is on: death check,
// freeze, health bar, target choice, then shooting pulses or the melee approach.
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/settings/settings_store.h"
#include "game/battle/battle_rules.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

// Units stand upright on the ground: they turn about the vertical axis only, so a
// target standing higher (a coin box, a boss) does not tip them over. `own` is the
// unit's position as it stands.
void faceTowards(eng::SceneObject& self, const glm::vec3& own, const glm::vec3& target) {
    self.lookAt({target.x, own.y, target.z});
}

}  // namespace

void PlayerController::start() {
    GameManager* gm = gameManager();
    if (gm != nullptr && gm->isBonusLevel && (typePlayer == TYPE_PLAYER::ATK_NEAR || isBoss)) {
        if (eng::TextMesh* label = LinkPlayer_Txt.get()) {
            label->text = std::to_string(indexLevel + 1);
            label->object().setActive(true);
        }
    }
    if (!isEnemy) eng::setActive(RightHandAttack, false);
}

void PlayerController::update() {
    GameManager* gm = gameManager();
    if (gm == nullptr || !gm->isStartFight) return;
    armWeapons();
    if (isDie) {
        if (!isPlaySoundDie_ && isSoundOn(engine())) {
            playSound(engine(), &SoundManager::DieAudioBtn);
            isPlaySoundDie_ = true;
        }
        return;
    }
    if (checkDeath(*gm)) return;
    if (updateFreeze(*gm)) return;

    const bool enemySide = sidesWithEnemies();
    if (eng::SceneObject* bar = (enemySide ? HP_Enemy : HP_Player).get()) {
        if (eng::SceneObject* fill = bar->child(0).get()) {
            if (auto* sprite = fill->getComponent<eng::WorldSprite>())
                sprite->fillAmount = healthFraction(currentHp, MaxHP);
        }
    }
    // Nothing below moves a unit before the turn, so the positions, distance and
    // controller the search found are the ones the approach works from.
    const Foe foe = closestFoe(enemySide ? gm->listAllPlayer : gm->listAllEnemy);
    nearPlayer = foe.ref;
    if (!nearPlayer) return;

    if (typePlayer == TYPE_PLAYER::ATK_FAR || typePlayer == TYPE_PLAYER::ATK_PHEP) {
        shootingPulse(typePlayer == TYPE_PLAYER::ATK_FAR ? "isArcher" : "isPhepATK");
        faceTowards(object(), foe.own, foe.position);
        turnBarUpright();
    } else if (!isBoxCoin) {
        meleeApproach(foe);
    }
}

// A hero's attack volume is on for the whole fight, dead or alive (a dead unit loses
// its volumes 2 s after it falls, see waitdestroyBoxCollider). The melee weapon
// is kept off on the board, where its volume would reach into the next cell and
// confuse the drop rules, and comes out once the fight runs.
void PlayerController::armWeapons() {
    if (!isEnemy) eng::setActive(RightHandAttack, true);
    if (typePlayer != TYPE_PLAYER::ATK_NEAR || isBoss || isBoxCoin) return;
    if (eng::SceneObject* weapon = currentWeapon.get(); weapon != nullptr && !weapon->activeSelf()) {
        weapon->setActive(true);
    }
}

// True when the unit died this frame. A boss on a boss level first goes through a
// finishing phase: it is held at a quarter of its health for 5 s, then dies.
bool PlayerController::checkDeath(GameManager& gm) {
    // Only a boss asks which level this is.
    if (isBoss && gm.isBossLevel(readSavedLevel(gm.engine()))) {
        if (currentHp <= 0.0f) {
            isFinish = true;
            currentHp = MaxHP * 0.25f;
        }
        if (isFinish) {
            timerDie_ += static_cast<float>(engine().time().deltaTime());
            if (timerDie_ >= MaxTimerDie) {
                currentHp = 0.0f;
                die(gm);
                return true;
            }
        }
        return false;
    }
    if (currentHp <= 0.0f) {
        die(gm);
        return true;
    }
    return false;
}

// Enemies only: while the freeze is on the unit stands still with its animator off
// and the freeze effect on it. True while frozen (the rest of the frame is skipped).
bool PlayerController::updateFreeze(GameManager& gm) {
    if (!isEnemy) return false;
    eng::Animator* anim = animator.get();
    if (gm.IsDongBangAllEnemy) {
        if (anim != nullptr && anim->enabled()) anim->setEnabled(false);
        if (!DongBangPlayer) {
            const eng::ObjectRef effect = engine().loadResource("Skills/EffectDongBang");
            if (effect) {
                const glm::vec3 localPosition = effect->localPosition();
                const glm::quat localRotation = effect->localRotation();
                DongBangPlayer = engine().spawn(effect);
                DongBangPlayer->setParent(objectRef(), false);
                DongBangPlayer->setLocalPosition(localPosition);
                DongBangPlayer->setLocalRotation(localRotation);
            } else if (!freezeEffectMissingLogged_) {
                engine().log().error(object().name() + ": no resource Skills/EffectDongBang for the freeze effect");
                freezeEffectMissingLogged_ = true;
            }
        }
        return true;
    }
    if (anim != nullptr && !anim->enabled()) anim->setEnabled(true);
    if (DongBangPlayer) {
        engine().destroy(DongBangPlayer);
        DongBangPlayer.reset();
    }
    return false;
}

// The flag is true for the one frame of a shot: at once for the first target, then
// each time MaxTimerArcher has added up.
void PlayerController::shootingPulse(const char* flag) {
    eng::Animator* anim = animator.get();
    bool shot = false;
    if (isAttackArcherFirst_) {
        shot = true;
        isAttackArcherFirst_ = false;
    } else {
        timerArcher_ += static_cast<float>(engine().time().deltaTime());
        if (timerArcher_ >= MaxTimerArcher) {
            shot = true;
            timerArcher_ = 0.0f;
        }
    }
    if (anim != nullptr) anim->setBool(flag, shot);
    if (shot && !isEnemy) playSound(engine(), &SoundManager::FarAttackAudioBtn);
}

void PlayerController::meleeApproach(const Foe& foe) {
    const glm::vec3& own = foe.own;
    const glm::vec3& target = foe.position;
    const float stop = meleeStopDistance(isBoss, foe.controller->isBoss);
    eng::Animator* anim = animator.get();
    const bool hero = !isEnemy;
    if (foe.distance > stop) {
        if (hero) playSound(engine(), &SoundManager::RunnerAudioBtn);
        if (anim != nullptr) {
            anim->setBool("isRun", true);
            anim->setBool("isAttack", false);
        }
        faceTowards(object(), own, target);
        // 60 % of the remaining gap per second, slowing on the way in. Our bodies have
        // no gravity, so the walk keeps the unit's height rather than climbing toward
        // a target whose pivot stands higher (coin boxes stand at 1.24).
        glm::vec3 step = (target - own) * 0.6f * static_cast<float>(engine().time().deltaTime());
        step.y = 0.0f;
        object().translate(step);
    } else {
        // Face the target while swinging too: a unit whose foe fell and whose next foe
        // already stands in reach at its side would otherwise swing at the air.
        faceTowards(object(), own, target);
        if (hero) {
            playSounds(engine(), &SoundManager::StopRunnerAudioBtn, &SoundManager::NearAttackAudioBtn);
        }
        if (anim != nullptr) {
            anim->setBool("isRun", false);
            anim->setBool("isAttack", true);
        }
    }
    turnBarUpright();
}

void PlayerController::turnBarUpright() const {
    if (eng::SceneObject* bar = (sidesWithEnemies() ? HP_Enemy : HP_Player).get())
        bar->setRotation(glm::quat(1, 0, 0, 0));
}

void PlayerController::die(GameManager& gm) {
    isDie = true;
    waitdestroyBoxCollider();
    eng::setActive(listEffect, false);
    const bool bonus = gm.isBonusLevel;
    if (sidesWithEnemies()) {
        if (bonus && LinkPlayer_Txt) LinkPlayer_Txt->object().setActive(false);
        eng::setActive(HP_Enemy, false);
        std::erase(gm.listAllEnemy, objectRef());
        if (isBoxCoin) engine().destroy(objectRef());
    } else {
        eng::setActive(HP_Player, false);
        if (bonus && LinkPlayer_Txt) LinkPlayer_Txt->object().setActive(false);
        std::erase(gm.listAllPlayer, objectRef());
    }
    if (GiftCoin_Txt) GiftCoin_Txt->object().setActive(false);
    if (eng::Animator* anim = animator.get()) anim->setTrigger("TriggerDie");
    if (!isEnemy && !isBoxCoin && typePlayer == TYPE_PLAYER::ATK_NEAR) {
        playSound(engine(), &SoundManager::StopRunnerAudioBtn);
    }
}

eng::ObjectRef PlayerController::GetClosestEnemy(const std::vector<eng::ObjectRef>& enemies) const {
    return closestFoe(enemies).ref;
}

namespace {

struct Nearest {
    const eng::ObjectRef* ref = nullptr;
    const eng::SceneObject* object = nullptr;
    const PlayerController* controller = nullptr;
    glm::vec3 position{0.0f};
    float distance = std::numeric_limits<float>::infinity();
};

const PlayerController* livingUnit(const eng::SceneObject& o) {
    const auto* pc = o.getComponent<PlayerController>();
    return pc != nullptr && !pc->isDie ? pc : nullptr;
}

// The strictly nearest entry in list order. With `livingOnly`, an entry nearer than the
// best so far counts only if it is a living unit, so only such an entry is asked.
template <bool livingOnly>
Nearest nearestOf(const glm::vec3& own, const std::vector<eng::ObjectRef>& list) {
    Nearest best;
    for (const eng::ObjectRef& candidate : list) {
        const eng::SceneObject* o = candidate.get();
        if (o == nullptr) continue;
        const glm::vec3 position = o->position();
        const float d = glm::distance(own, position);
        if (!(d < best.distance)) continue;
        const PlayerController* pc = nullptr;
        if constexpr (livingOnly) {
            pc = livingUnit(*o);
            if (pc == nullptr) continue;
        }
        best = Nearest{&candidate, o, pc, position, d};
    }
    return best;
}

}  // namespace

PlayerController::Foe PlayerController::closestFoe(const std::vector<eng::ObjectRef>& enemies) const {
    const glm::vec3 own = object().position();
    // The nearest entry of all first. When it is a living unit it is also the nearest
    // living one, ties going to the earlier entry either way, so it alone is asked (the
    // lists hold living units only). Otherwise the walk asks every nearer entry.
    Nearest n = nearestOf<false>(own, enemies);
    if (n.object != nullptr) {
        n.controller = livingUnit(*n.object);
        if (n.controller == nullptr) n = nearestOf<true>(own, enemies);
    }
    Foe best;
    best.own = own;
    best.distance = n.distance;
    if (n.controller == nullptr) return best;
    best.ref = *n.ref;
    best.controller = n.controller;
    best.position = n.position;
    return best;
}

}  // namespace game
