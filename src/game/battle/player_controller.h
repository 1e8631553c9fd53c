#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/core/game_types.h"

namespace eng {
class Animator;
class TextMesh;
class Collider;
}  // namespace eng

namespace game {

class GameManager;

// The one behaviour component of every unit on the field: heroes, enemies,
// bosses and coin boxes. On the board it reports overlaps with cells and other
// heroes for drag and merge (board/player_board_rules.cpp); its level set-up is
// board/load_player.cpp; its fight behaviour lives in battle/.
class PlayerController : public eng::Cloneable<PlayerController> {
public:
    bool isEnemy = false;
    bool isBoss = false;
    bool isBoxCoin = false;
    bool isDie = false;
    TYPE_PLAYER typePlayer = TYPE_PLAYER::ATK_NEAR;
    int indexLevel = 0;
    int indexColumn = -1;
    int indexRow = -1;
    eng::ObjectRef EffectMerge;
    eng::ComponentRef<eng::Animator> animator;
    eng::ObjectRef currentWeapon;
    std::vector<float> listScalePlayerByLevel;
    std::vector<float> listHP_PlayerNearByLevel;
    std::vector<float> listHP_PlayerFarByLevel;
    std::vector<float> listDamageNear_PlayerByLevel;
    std::vector<float> listDamageFar_PlayerByLevel;
    std::vector<float> listCoinGift_PlayerByLevel;
    eng::ObjectRef HP_Player;
    eng::ObjectRef HP_Enemy;
    eng::ComponentRef<eng::TextMesh> LinkPlayer_Txt;
    float MaxHP = 1.0f;
    float currentHp = 1.0f;
    bool isMovedPlayer = true;
    bool isSelected = false;
    int indexGridCurrent = 0;
    eng::ObjectRef CellSelectedObject;
    bool isTriggerGrid = false;
    eng::ObjectRef MuiTen;
    eng::ComponentRef<eng::TextMesh> GiftCoin_Txt;
    std::vector<eng::ObjectRef> listColliderAttackBoss;
    std::vector<eng::ObjectRef> listEffect;
    eng::ObjectRef hitChuongEffect;
    eng::ObjectRef hitMagicEffect;
    eng::ObjectRef hitDamageEffect;
    eng::ObjectRef RightHandAttack;  // the object carrying a hero's attack volume
    bool isReload = false;
    eng::ObjectRef nearPlayer;
    bool isFinish = false;
    bool isCollisionPlayer = false;

    // Level set-up of a freshly spawned unit (board/load_player.cpp).
    void LoadPlayer();

    // Board-time overlap rules (board/player_board_rules.cpp). The first step of an
    // overlap counts as "overlapping" too, so Enter and Stay run the same rule.
    void onTriggerEnter(eng::Collider& other) override { onTriggerStay(other); }
    void onContactEnter(eng::Collider& other) override { onContactStay(other); }
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void onContactStay(eng::Collider& other) override;
    void onContactExit(eng::Collider& other) override;

    void visitRefs(eng::RefVisitor& v) override;

    // A table entry, or the fallback (with one log line) when the index is past the table.
    float tableAt(const std::vector<float>& table, int index, float fallback, const char* what) const;

private:
    GameManager* gameManager() const;
    void wakeBody();
};

}  // namespace game
