// Melee hits: a weapon volume starting to overlap a body deals one blow. Both sides
// hear the overlap; the attacker (handed the victim's body) deals the damage, the
// victim (handed the weapon, which has no PlayerController) only shows the hit.
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/coin_gift.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {

bool isEnemyUnitName(std::string_view name) {
    return name.find("Enemy") != std::string_view::npos || name.find("BoxFarm") != std::string_view::npos ||
           name.find("Boss") != std::string_view::npos;
}

void showFor(eng::Component& owner, const eng::ObjectRef& effect, double seconds) {
    eng::SceneObject* o = effect.get();
    if (o == nullptr) return;
    o->setActive(true);
    owner.runAfter(seconds, [effect] { eng::setActive(effect, false); });
}

// Removes every collider of `o` and of the objects below it, active or not.
void destroyVolumes(eng::Engine& engine, const eng::SceneObject& o) {
    for (eng::Collider* volume : o.getComponents<eng::Collider>()) engine.destroy(*volume);
    for (const eng::ObjectRef& child : o.children()) {
        if (const eng::SceneObject* c = child.get()) destroyVolumes(engine, *c);
    }
}

}  // namespace

void PlayerController::onTriggerEnter(eng::Collider& other) {
    meleeHit(other);
    // The hit may have removed the other volume's object; the board rule only reads it.
    onTriggerStay(other);
}

void PlayerController::meleeHit(eng::Collider& other) {
    GameManager* gm = gameManager();
    if (gm == nullptr || !gm->isStartFight || isDie) return;
    eng::SceneObject& hit = other.object();
    eng::SceneObject* target = nearPlayer.get();
    if (hit.tag() == object().tag() || target == nullptr || hit.tag() != target->tag()) return;

    playSound(engine(), &SoundManager::HitDamageAudioBtn);
    hitDamage();
    if (isFinish) return;  // a finishing boss deals no blows

    const char* victimTag = isEnemy ? "Player" : "Enemy";
    if (!hit.compareTag(victimTag)) return;
    if (!isEnemy && !isEnemyUnitName(hit.name())) return;
    auto* victim = hit.getComponent<PlayerController>();
    if (victim == nullptr || victim->isDie) return;

    victim->currentHp -= tableAt(listDamageNear_PlayerByLevel, indexLevel, 0.0f, "melee damage");
    const float gift = victim->tableAt(victim->listCoinGift_PlayerByLevel, indexLevel, 0.0f, "coin gift");
    // An enemy shows what its blow was worth; a hero's label stays hidden (only a coin
    // box would show its own) and the hero's blow pays.
    showGiftCoin(gift, isEnemy || isBoxCoin);
    waitHideGiftCoin();
    if (!isEnemy) payMeleeGift(*gm, gift);
}

void PlayerController::hitDamage() { showFor(*this, hitDamageEffect, 1.0); }
void PlayerController::hitChuong() { showFor(*this, hitChuongEffect, 1.0); }
void PlayerController::hitMagic() { showFor(*this, hitMagicEffect, 1.5); }

void PlayerController::showGiftCoin(float gift, bool visible) {
    eng::TextMesh* label = GiftCoin_Txt.get();
    if (label == nullptr) return;
    label->text = giftText(gift);
    eng::SceneObject& o = label->object();
    o.setRotation(glm::quat(1, 0, 0, 0));
    if (visible) o.setActive(true);
}

void PlayerController::hideGiftCoinAfter(double seconds) {
    runAfter(seconds, [ref = GiftCoin_Txt] {
        if (eng::TextMesh* t = ref.get()) t->object().setActive(false);
    });
}

// The body's box goes and with it every other volume of the unit, on or off: the
// attack volumes a fight switches back on each frame, a boss's swing zones. A body
// left with any volume would keep stopping shots (and paying for them) for ever.
void PlayerController::waitdestroyBoxCollider() {
    runAfter(2.0, [this] { destroyVolumes(engine(), object()); });
}

}  // namespace game
