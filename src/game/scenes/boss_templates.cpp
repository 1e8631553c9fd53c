#include "game/scenes/boss_templates.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/core/game_context.h"
#include "game/scenes/enemy_template_parts.h"
#include "game/scenes/tuning.h"

namespace game {

namespace {

// A trigger volume the swing opens: a box in the boss's own space (+z ahead).
struct AttackVolume {
    const char* name;
    glm::vec3 center;
    glm::vec3 size;
};

struct BossLook {
    glm::vec4 color;
    glm::vec3 bodySize;  // model and solid body, feet at the heroes' foot height
    std::vector<AttackVolume> volumes;
};

// Ogre: one club blow ahead. Golem: a wide, low slam that catches heroes side by
// side. Demon: claws ahead and a tail sweep behind, so flanking does not keep a
// hero safe. No two volumes of one boss overlap, so a hero takes one strike per swing.
const BossLook kLooks[] = {
    {{0.55f, 0.62f, 0.35f, 1.0f}, {1.4f, 1.6f, 1.4f}, {{"AttackZone_Club", {0.0f, 0.35f, 0.95f}, {1.3f, 1.0f, 1.0f}}}},
    {{0.55f, 0.55f, 0.62f, 1.0f}, {1.5f, 1.6f, 1.5f}, {{"AttackZone_Slam", {0.0f, 0.1f, 1.0f}, {1.8f, 0.8f, 1.1f}}}},
    {{0.72f, 0.2f, 0.25f, 1.0f},
     {1.3f, 1.6f, 1.3f},
     {{"AttackZone_Claw", {0.0f, 0.4f, 0.95f}, {1.2f, 1.0f, 1.0f}},
      {"AttackZone_Tail", {0.0f, 0.1f, -1.05f}, {1.0f, 0.6f, 0.9f}}}},
};

constexpr float kModelLift = 0.3f;  // the model's centre above the pivot (matches bosses.json)

eng::ObjectRef buildBoss(eng::Engine& engine, int number, const EnemyUnitTables& tables, const BossLook& look) {
    const std::string n = std::to_string(number);
    eng::ObjectRef boss = engine.createTemplate("Boss_" + n);
    boss->setTag("Enemy");
    auto& pc = boss->addComponent<PlayerController>();
    pc.isBoss = true;
    pc.typePlayer = TYPE_PLAYER::ATK_NEAR;
    enemy_parts::applyTables(pc, tables);

    auto& solid = boss->addComponent<eng::BoxCollider>();
    solid.size = look.bodySize;
    solid.center = {0.0f, kModelLift, 0.0f};
    boss->addComponent<eng::Body>();
    pc.animator = boss->addComponent<eng::Animator>("Boss_" + n).refAs<eng::Animator>();

    eng::ObjectRef body = engine.createObject("Body", boss);
    body->setLocalPosition({0.0f, kModelLift, 0.0f});
    auto& model = body->addComponent<eng::MeshRenderer>();
    model.mesh = "boss_" + n;
    model.color = look.color;
    model.size = look.bodySize;

    eng::ObjectRef hand = engine.createObject("Hand", boss);
    hand->setLocalPosition({0.0f, kModelLift, look.bodySize.z * 0.5f});
    pc.currentWeapon = hand;
    for (const AttackVolume& v : look.volumes) {
        eng::ObjectRef zone = engine.createObject(v.name, boss);
        zone->setTag("Enemy");
        zone->setLocalPosition(v.center);
        auto& volume = zone->addComponent<eng::BoxCollider>();
        volume.isTrigger = true;
        volume.size = v.size;
        zone->setActive(false);  // opened by the swing only
        pc.listColliderAttackBoss.push_back(zone);
    }

    const float top = kModelLift + look.bodySize.y * 0.5f;
    pc.HP_Player = enemy_parts::healthBar(engine, "HP_Player", boss, {0.0f, top + 0.2f, 0.0f}, {1.1f, 0.12f},
                                          {0.25f, 0.85f, 0.3f, 1.0f});
    pc.HP_Enemy = enemy_parts::healthBar(engine, "HP_Enemy", boss, {0.0f, top + 0.2f, 0.0f}, {1.1f, 0.12f},
                                         {0.9f, 0.22f, 0.2f, 1.0f});
    pc.HP_Player->setActive(false);
    pc.LinkPlayer_Txt =
        enemy_parts::label(engine, "LinkPlayer_Txt", boss, {0.0f, top + 0.42f, 0.0f}, {1, 1, 1, 1}, 0.35f, false);
    pc.GiftCoin_Txt = enemy_parts::label(engine, "GiftCoin_Txt", boss, {0.0f, top + 0.7f, 0.0f},
                                         {1.0f, 0.85f, 0.2f, 1.0f}, 0.35f, false);
    enemy_parts::hitEffects(engine, pc, boss, {0.0f, kModelLift, 0.0f}, 0.9f);
    return boss;
}

}  // namespace

std::string bossIconSprite(int bossNumber) { return "icon_boss_" + std::to_string(bossNumber); }

std::vector<eng::ObjectRef> buildBossTemplates(eng::Engine& engine) {
    std::vector<eng::ObjectRef> out;
    // The tables read from assets/ (or another folder to try), else the built-in ones.
    const Tuning* read = GameContext::of(engine).tuning;
    const std::vector<EnemyUnitTables>& tuning = read != nullptr && !read->bosses.empty() ? read->bosses : bossTuning();
    static_assert(std::size(kLooks) == 3);
    for (size_t b = 0; b < tuning.size() && b < std::size(kLooks); ++b) {
        out.push_back(buildBoss(engine, static_cast<int>(b), tuning[b], kLooks[b]));
    }
    return out;
}

}  // namespace game
