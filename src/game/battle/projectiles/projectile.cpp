/*
 * Shared flight and hit handling for the projectiles. A touch is first sorted by side in
 * opposite(), then strike() applies damage, pays any gift and removes the projectile. isTrigger_
 * marks a projectile that has already struck, and the derived hit rules check it before striking
 * again.
 */
#include "game/battle/projectiles/projectile.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/coin_gift.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace game {

void Projectile::visitRefs(eng::RefVisitor& v) {
    v.visit(target);
    v.visit(RootPlayer);
}

void Projectile::waitHideGiftCoin(PlayerController& struck) { struck.hideGiftCoinAfter(0.3); }

// Not a pure test: it removes the projectile when the shooter is gone, so callers must simply stop
// on false.
bool Projectile::opposite(const eng::SceneObject& other) {
    if (!other.compareTag("Player") && !other.compareTag("Enemy")) return false;
    const eng::SceneObject* shooter = RootPlayer.get();
    if (shooter == nullptr) {
        remove();
        return false;
    }
    return other.tag() != shooter->tag();
}

glm::vec3 Projectile::raisedAim() const {
    // Reads target unchecked; callers make sure it is set.
    const glm::vec3 p = target->position();
    return isBoxCoin ? p : p + glm::vec3(0.0f, 1.7f, 0.0f);
}

void Projectile::fly(const glm::vec3& aim, const glm::vec3& step, float speed) {
    eng::SceneObject& self = object();
    self.lookAt(aim);
    // The step is not normalised: (0, 0, 1) at speed 6 covers 6 units a second, (0, 1, 1) about
    // 8.5.
    self.translate(self.rotation() * (step * speed * static_cast<float>(engine().time().deltaTime())));
}

void Projectile::strike(PlayerController& struck) {
    for (eng::Collider* c : object().getComponents<eng::Collider>()) c->setEnabled(false);
    isTrigger_ = true;

    // The launch level stands in when the shooter or its controller is gone.
    int shooterLevel = indexLevel;
    if (eng::SceneObject* shooter = RootPlayer.get()) {
        if (const auto* pc = shooter->getComponent<PlayerController>()) shooterLevel = pc->indexLevel;
    }
    struck.currentHp -= struck.tableAt(struck.listDamageFar_PlayerByLevel, shooterLevel, 0.0f, "projectile damage");

    if (struck.isEnemy || struck.isBoxCoin) {
        // The gift row is the struck unit's own level, whereas the damage row above is the
        // shooter's.
        const float gift = struck.tableAt(struck.listCoinGift_PlayerByLevel, struck.indexLevel, 0.0f, "coin gift");
        struck.showGiftCoin(gift, true);
        waitHideGiftCoin(struck);
        if (GameManager* gm = GameContext::of(engine()).gameManager.get()) payProjectileGift(*gm, gift);
    }
    remove();
}

void Projectile::remove() { engine().destroy(objectRef()); }

PlayerController* Projectile::liveStruckUnit(eng::Collider& other) {
    eng::SceneObject& hit = other.object();
    if (!opposite(hit)) return nullptr;
    auto* struck = hit.getComponent<PlayerController>();
    if (struck == nullptr || isTrigger_ || struck->isDie) {
        remove();
        return nullptr;
    }
    return struck;
}

}  // namespace game
