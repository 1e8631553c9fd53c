#include "game/scenes/world_templates.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/player_controller.h"
#include "game/board/item_grid_control.h"

namespace game {

namespace {

const char* templateName(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR: return "PlayerFar_";
        case TYPE_PLAYER::ATK_PHEP: return "PlayerPhep_";
        case TYPE_PLAYER::ATK_NEAR: break;
    }
    return "PlayerNear_";
}

glm::vec4 kindColor(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR: return {0.30f, 0.72f, 0.34f, 1.0f};
        case TYPE_PLAYER::ATK_PHEP: return {0.58f, 0.38f, 0.86f, 1.0f};
        case TYPE_PLAYER::ATK_NEAR: break;
    }
    return {0.86f, 0.36f, 0.28f, 1.0f};
}

eng::ObjectRef hiddenChild(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at) {
    eng::ObjectRef o = engine.createObject(name, parent);
    o->setLocalPosition(at);
    o->setActive(false);
    return o;
}

// A bar in the world: a dark back with a fill on its first child.
eng::ObjectRef healthBar(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec4 fillColor) {
    eng::ObjectRef bar = engine.createObject(name, parent);
    bar->setLocalPosition({0.0f, 0.75f, 0.0f});
    auto& back = bar->addComponent<eng::WorldSprite>();
    back.sprite = "bar_back";
    back.color = {0.1f, 0.1f, 0.1f, 0.85f};
    eng::ObjectRef fill = engine.createObject("Fill", bar);
    auto& f = fill->addComponent<eng::WorldSprite>();
    f.sprite = "bar_fill";
    f.color = fillColor;
    f.order = 1;
    return bar;
}

eng::ComponentRef<eng::TextMesh> label(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at,
                                       glm::vec4 color, bool shown) {
    eng::ObjectRef o = engine.createObject(name, parent);
    o->setLocalPosition(at);
    auto& t = o->addComponent<eng::TextMesh>();
    t.color = color;
    o->setActive(shown);
    return t.refAs<eng::TextMesh>();
}

}  // namespace

const char* heroMesh(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR: return "hero_far";
        case TYPE_PLAYER::ATK_PHEP: return "hero_phep";
        case TYPE_PLAYER::ATK_NEAR: break;
    }
    return "hero_near";
}

eng::ObjectRef buildCellTemplate(eng::Engine& engine) {
    eng::ObjectRef cell = engine.createTemplate("Ground");
    cell->setTag("Grid");
    auto& volume = cell->addComponent<eng::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {0.18f, 1.0f, 0.30f};
    volume.center = {0.0f, 0.5f, 0.0f};
    cell->addComponent<eng::Body>().isKinematic = true;
    auto& grid = cell->addComponent<ItemGridControl>();

    eng::ObjectRef ground = engine.createObject("GroundMaterial", cell);
    auto& mesh = ground->addComponent<eng::MeshRenderer>();
    mesh.mesh = "cell";
    mesh.size = {0.185f, 0.02f, 0.31f};
    grid.GroundMaterial = ground;
    for (int i = 0; i < 2; ++i) {
        eng::ObjectRef line = engine.createObject("Line", cell);
        line->setLocalPosition({0.0f, 0.012f, (i == 0 ? -1.0f : 1.0f) * 0.155f});
        auto& l = line->addComponent<eng::MeshRenderer>();
        l.mesh = "cell_line";
        l.size = {0.185f, 0.005f, 0.006f};
        l.color = {1.0f, 1.0f, 1.0f, 0.35f};
        grid.listLineChild.push_back(line);
    }
    return cell;
}

std::vector<eng::ObjectRef> buildHeroTemplates(eng::Engine& engine, TYPE_PLAYER kind, const HeroKindTuning& tuning) {
    std::vector<eng::ObjectRef> out;
    for (int level = 0; level < 10; ++level) {
        eng::ObjectRef hero = engine.createTemplate(templateName(kind) + std::to_string(level));
        hero->setTag("Player");
        auto& pc = hero->addComponent<PlayerController>();
        pc.typePlayer = kind;
        pc.indexLevel = level;
        pc.listHP_PlayerNearByLevel = tuning.hpNear;
        pc.listHP_PlayerFarByLevel = tuning.hpFar;
        pc.listDamageNear_PlayerByLevel = tuning.damageNear;
        pc.listDamageFar_PlayerByLevel = tuning.damageFar;
        pc.listScalePlayerByLevel = tuning.scale;
        pc.listCoinGift_PlayerByLevel = tuning.coinGift;

        auto& volume = hero->addComponent<eng::BoxCollider>();
        volume.size = {0.5f, 0.9f, 0.5f};
        hero->addComponent<eng::Body>();
        pc.animator = hero->addComponent<eng::Animator>("Hero").refAs<eng::Animator>();

        // The model sits on a child so the animator can lift and bob it.
        eng::ObjectRef body = engine.createObject("Body", hero);
        auto& model = body->addComponent<eng::MeshRenderer>();
        model.mesh = heroMesh(kind);
        model.color = kindColor(kind);
        model.size = {0.5f, 0.9f, 0.5f};
        auto badge = label(engine, "LevelBadge", body, {0.0f, 0.62f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, true);
        badge->text = std::to_string(level + 1);

        pc.HP_Player = healthBar(engine, "HP_Player", hero, {0.25f, 0.85f, 0.3f, 1.0f});
        pc.HP_Enemy = healthBar(engine, "HP_Enemy", hero, {0.9f, 0.22f, 0.2f, 1.0f});
        pc.HP_Enemy->setActive(false);

        pc.EffectMerge = hiddenChild(engine, "EffectMerge", hero, {0.0f, 0.0f, 0.0f});
        auto& merge = pc.EffectMerge->addComponent<eng::MeshRenderer>();
        merge.mesh = "effect_merge";
        merge.size = {0.9f, 0.9f, 0.9f};
        merge.color = {1.0f, 0.9f, 0.4f, 0.8f};

        // Melee heroes swing a weapon volume; ranged heroes shoot from a muzzle.
        eng::ObjectRef weapon = engine.createObject(kind == TYPE_PLAYER::ATK_NEAR ? "Weapon" : "Muzzle", hero);
        weapon->setLocalPosition({0.0f, 0.1f, 0.35f});
        pc.currentWeapon = weapon;
        if (kind == TYPE_PLAYER::ATK_NEAR) {
            auto& blade = weapon->addComponent<eng::BoxCollider>();
            blade.isTrigger = true;
            blade.size = {0.2f, 0.5f, 0.3f};
            pc.RightHandAttack = weapon;
            weapon->setActive(false);  // on during the fight only
        }
        for (auto [name, field] : {std::pair{"HitDamage", &pc.hitDamageEffect}, std::pair{"HitChuong", &pc.hitChuongEffect},
                                   std::pair{"HitMagic", &pc.hitMagicEffect}}) {
            *field = hiddenChild(engine, name, hero, {0.0f, 0.2f, 0.0f});
            auto& fx = (*field)->addComponent<eng::MeshRenderer>();
            fx.mesh = "effect_hit";
            fx.size = {0.4f, 0.4f, 0.4f};
        }
        pc.GiftCoin_Txt = label(engine, "GiftCoin_Txt", hero, {0.0f, 1.0f, 0.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, false);
        pc.LinkPlayer_Txt = label(engine, "LinkPlayer_Txt", hero, {0.0f, 0.95f, 0.0f}, {1, 1, 1, 1}, false);
        out.push_back(hero);
    }
    return out;
}

}  // namespace game
