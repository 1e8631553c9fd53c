/*
 * Prepares a hero, enemy, boss or coin box for play from its kind and level. LoadPlayer picks the
 * health bar, fills it, and looks up health and scale through tableAt, which logs and substitutes
 * a fallback when a table is too short. Kind, level and the side flags must be set before it is
 * called, as fuse does for a merged hero.
 */
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/board_format.h"
#include "game/core/player_controller.h"

namespace game {

namespace {

// The shown bar's fill sits on its first child.
void fillBar(const eng::ObjectRef& bar) {
    eng::SceneObject* o = bar.get();
    eng::SceneObject* fill = o != nullptr ? o->child(0).get() : nullptr;
    if (fill == nullptr) return;
    if (auto* sprite = fill->getComponent<eng::WorldSprite>()) sprite->fillAmount = 1.0f;
}

}  // namespace

// A missing entry is reported but not fatal: the callers here pass 1.0, giving one point of health
// or normal scale.
float PlayerController::tableAt(const std::vector<float>& table, int index, float fallback, const char* what) const {
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
    engine().log().error(object().name() + ": no " + what + " entry for level " + std::to_string(index) +
                         " (table has " + std::to_string(table.size()) + ")");
    return fallback;
}

void PlayerController::LoadPlayer() {
    // The damage tables are halved in place, so isReload must block a second pass: 40 becomes 20
    // on the first call and stays 20 on later ones.
    if (!isReload) {
        for (size_t i = 0; i < listDamageNear_PlayerByLevel.size(); ++i) {
            listDamageNear_PlayerByLevel[i] *= 0.5f;
            if (i < listDamageFar_PlayerByLevel.size()) listDamageFar_PlayerByLevel[i] *= 0.5f;
        }
        isReload = true;
    }
    // Coin boxes show the enemy bar although they need not be flagged as enemies.
    const bool enemyBar = isEnemy || isBoxCoin;
    eng::setActive(HP_Player, !enemyBar);
    eng::setActive(HP_Enemy, enemyBar);
    fillBar(enemyBar ? HP_Enemy : HP_Player);

    if (typePlayer == TYPE_PLAYER::ATK_NEAR) {
        // Current health is refilled along with the maximum, so a repeated call also heals.
        MaxHP = currentHp = tableAt(listHP_PlayerNearByLevel, indexLevel, 1.0f, "melee health");
        if (isBoss) {
            // A melee boss starts with its attack colliders off.
            eng::setActive(listColliderAttackBoss, false);
        } else if (!isBoxCoin) {
            // The weapon carries its owner's side as a tag; coin boxes and bosses are left out.
            if (eng::SceneObject* w = currentWeapon.get()) w->setTag(isEnemy ? "Enemy" : "Player");
        }
    } else {
        MaxHP = currentHp = tableAt(listHP_PlayerFarByLevel, indexLevel, 1.0f, "ranged health");
    }
    // Bosses keep the scale they already have.
    if (!isBoss) {
        const float s = tableAt(listScalePlayerByLevel, indexLevel, 1.0f, "scale");
        object().setLocalScale({s, s, s});
    }
}

void PlayerController::visitRefs(eng::RefVisitor& v) {
    v.visit(EffectMerge);
    v.visit(animator);
    v.visit(currentWeapon);
    v.visit(HP_Player);
    v.visit(HP_Enemy);
    v.visit(LinkPlayer_Txt);
    v.visit(CellSelectedObject);
    v.visit(MuiTen);
    v.visit(GiftCoin_Txt);
    for (auto& r : listColliderAttackBoss) v.visit(r);
    for (auto& r : listEffect) v.visit(r);
    v.visit(hitChuongEffect);
    v.visit(hitMagicEffect);
    v.visit(hitDamageEffect);
    v.visit(RightHandAttack);
    v.visit(nearPlayer);
}

}  // namespace game
