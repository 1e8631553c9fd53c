/*
 * Assembles the coin box as a PlayerController unit flagged as a box, so it carries the same
 * health, damage and coin tables as an enemy. The root holds the logic, collider and animator,
 * while the visible crate is a child lowered to match the collider. Bars, label and hit effects
 * come from the shared enemy parts and are stored in the controller's fields.
 */
#include "game/scenes/coin_box_template.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "game/levels/box_coin_control.h"
#include "game/scenes/enemy_template_parts.h"

namespace game {

namespace {

// Boxes stand with their pivot 1.24 up; the crate itself rests at the heroes'
// foot height, 0.52 below the pivot (matches bosses.json).
constexpr float kDrop = -0.52f;
// Edge of the cube, shared by collider and model; around kDrop it spans heights -0.92 to -0.12.
constexpr float kSize = 0.8f;

}  // namespace

eng::ObjectRef buildCoinBoxTemplate(eng::Engine& engine) {
    eng::ObjectRef box = engine.createTemplate("ObjectBoxCoinFarm");
    box->setTag("Enemy");
    auto& pc = box->addComponent<PlayerController>();
    pc.isBoxCoin = true;
    pc.typePlayer = TYPE_PLAYER::ATK_NEAR;
    enemy_parts::applyTables(pc, coinBoxTuning());

    auto& solid = box->addComponent<eng::BoxCollider>();
    solid.size = glm::vec3(kSize);
    solid.center = {0.0f, kDrop, 0.0f};
    box->addComponent<eng::Body>();
    pc.animator = box->addComponent<eng::Animator>("CoinBox").refAs<eng::Animator>();

    // The model sits at the same offset as the collider's centre; move both together or hits will
    // not match the picture.
    eng::ObjectRef body = engine.createObject("Body", box);
    body->setLocalPosition({0.0f, kDrop, 0.0f});
    auto& model = body->addComponent<eng::MeshRenderer>();
    model.mesh = "coin_box";
    model.color = {0.95f, 0.75f, 0.25f, 1.0f};
    model.size = glm::vec3(kSize);

    // Top face of the crate: -0.52 + 0.4 = -0.12, which puts the bars at 0.06 and the label at
    // 0.33.
    const float top = kDrop + kSize * 0.5f;
    pc.HP_Player = enemy_parts::healthBar(engine, "HP_Player", box, {0.0f, top + 0.18f, 0.0f}, {0.7f, 0.09f},
                                          {0.25f, 0.85f, 0.3f, 1.0f});
    pc.HP_Enemy = enemy_parts::healthBar(engine, "HP_Enemy", box, {0.0f, top + 0.18f, 0.0f}, {0.7f, 0.09f},
                                         {0.9f, 0.22f, 0.2f, 1.0f});
    // Both bars occupy the same spot, so only the enemy one is left showing.
    pc.HP_Player->setActive(false);
    // One label serves the box's own coin text and BoxCoinControl's.
    pc.GiftCoin_Txt = enemy_parts::label(engine, "GiftCoin_Txt", box, {0.0f, top + 0.45f, 0.0f},
                                         {1.0f, 0.85f, 0.2f, 1.0f}, 0.3f, false);
    box->addComponent<BoxCoinControl>().GiftCoin_Txt = pc.GiftCoin_Txt;
    enemy_parts::hitEffects(engine, pc, box, {0.0f, kDrop, 0.0f}, 0.6f);
    return box;
}

}  // namespace game
