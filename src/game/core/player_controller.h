#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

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
    eng::ObjectRef DongBangPlayer;  // the freeze effect attached while frozen
    bool isFinish = false;
    bool isCollisionPlayer = false;

    static constexpr float MaxTimerArcher = 1.5f;  // seconds between shooting pulses
    static constexpr float MaxTimerDie = 5.0f;     // a boss's finishing phase

    // Level set-up of a freshly spawned unit (board/load_player.cpp).
    void LoadPlayer();

    // Fight behaviour (battle/unit_combat.cpp): the on-start set-up and, while a
    // fight runs, death check, freeze, health bar, targeting, shooting pulses and
    // the melee approach.
    void start() override;
    void update() override;
    // The closest living unit of the list (ties go to the earlier entry), or empty.
    eng::ObjectRef GetClosestEnemy(const std::vector<eng::ObjectRef>& enemies) const;

    // Hit effects, each hidden again by its own timer (battle/melee_hit.cpp).
    void hitDamage();
    void hitChuong();
    void hitMagic();
    // Writes "<gift>$" in GiftCoin_Txt, turned to (0, 0, 0), and shows it if asked.
    void showGiftCoin(float gift, bool visible);
    // Hides GiftCoin_Txt 1 s later.
    void waitHideGiftCoin() { hideGiftCoinAfter(1.0); }
    // Hides GiftCoin_Txt after this many seconds, on this unit's own clock, so the
    // hide outlives whatever asked for it.
    void hideGiftCoinAfter(double seconds);
    // Removes the unit's box collider 2 s later, and every other volume of the unit
    // with it (a dead unit can be struck only until then).
    void waitdestroyBoxCollider();

    // Animation events (battle/unit_events.cpp).
    void ArcherShooter();
    void MagicShooter();
    void ArcherIdle();
    void DoBossPlayAttack();
    void DoBossStopAttack();
    bool onAnimationEvent(std::string_view name) override;

    // A melee hit when a weapon volume starts to overlap a body (battle/melee_hit.cpp),
    // then the board rule: the first step of an overlap counts as "overlapping" too,
    // so Enter and Stay run the same board rule.
    void onTriggerEnter(eng::Collider& other) override;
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

    // The closest living unit as the search saw it: its position and controller, the
    // searcher's own position and the distance between the two.
    struct Foe {
        eng::ObjectRef ref;
        const PlayerController* controller = nullptr;
        glm::vec3 own{0.0f};
        glm::vec3 position{0.0f};
        float distance = 0.0f;
    };
    Foe closestFoe(const std::vector<eng::ObjectRef>& enemies) const;

    // Fight steps (battle/unit_combat.cpp).
    bool sidesWithEnemies() const { return isEnemy || isBoxCoin; }
    void armWeapons();
    bool checkDeath(GameManager& gm);
    bool updateFreeze(GameManager& gm);
    void shootingPulse(const char* flag);
    void meleeApproach(const Foe& foe);
    void turnBarUpright() const;
    void die(GameManager& gm);
    void meleeHit(eng::Collider& other);
    void launch(bool magic);

    float timerArcher_ = 0.0f;
    bool isAttackArcherFirst_ = true;
    float timerDie_ = 0.0f;
    bool isPlaySoundDie_ = false;
    bool freezeEffectMissingLogged_ = false;
};

}  // namespace game
