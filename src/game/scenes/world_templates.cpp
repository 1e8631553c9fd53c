#include "game/scenes/world_templates.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/projectiles/projectile.h"
#include "game/board/item_grid_control.h"
#include "game/core/player_controller.h"

namespace game {

namespace {

glm::vec4 kindColor(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR:
            return {0.30f, 0.72f, 0.34f, 1.0f};
        case TYPE_PLAYER::ATK_PHEP:
            return {0.58f, 0.38f, 0.86f, 1.0f};
        case TYPE_PLAYER::ATK_NEAR:
            break;
    }
    return {0.86f, 0.36f, 0.28f, 1.0f};
}

// The level label, in world units whatever the unit's scale: its gap over the
// model's head (the model's top is 0.45 over the pivot, times the scale) and its
// letters' height.
constexpr float kHeadTop = 0.45f;
constexpr float kLabelClearance = 0.13f;
constexpr float kLabelHeight = 0.22f;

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

// A trigger box on a child of the hero, the shape of one of its attack volumes.
eng::ObjectRef attackVolume(eng::Engine& engine, const char* name, eng::ObjectRef hero, glm::vec3 at, glm::vec3 size) {
    eng::ObjectRef o = engine.createObject(name, hero);
    o->setLocalPosition(at);
    auto& box = o->addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o;
}

// A melee hero carries two attack volumes, both swung forward into the target and
// back by the "Attack" clip, so each swing leaves the victim's body and enters it
// again: the weapon (switched on at Fight; on the board it would reach into the next
// cell) and the hero's own right-hand blow, which only heroes switch on. Enemies
// copied from these templates fight with the weapon alone.
void addMeleeVolumes(eng::Engine& engine, eng::ObjectRef hero, PlayerController& pc) {
    // The model carries its own sword; these volumes are what the swing hits with.
    pc.currentWeapon = attackVolume(engine, "Weapon", hero, kWeaponRest, {0.12f, 0.4f, 0.3f});
    pc.currentWeapon->setActive(false);  // on at Fight

    pc.RightHandAttack = attackVolume(engine, "RightHandAttack", hero, kRightHandRest, {0.15f, 0.3f, 0.25f});
    pc.RightHandAttack->setTag("Player");  // a hero's own volume, on at Fight
    pc.RightHandAttack->setActive(false);
}

}  // namespace

const char* heroTemplateName(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR:
            return "PlayerFar_";
        case TYPE_PLAYER::ATK_PHEP:
            return "PlayerPhep_";
        case TYPE_PLAYER::ATK_NEAR:
            break;
    }
    return "PlayerNear_";
}

eng::ObjectRef buildProjectileTemplate(eng::Engine& engine, TYPE_PLAYER kind) {
    const bool bolt = kind == TYPE_PLAYER::ATK_PHEP;
    eng::ObjectRef shot = engine.createTemplate(bolt ? "MagicBolt" : "Chuong");
    auto& volume = shot->addComponent<eng::SphereCollider>();
    volume.isTrigger = true;
    // The bolt waits 1.7 above its target's centre, so its reach has to come down to
    // the target's body; the palm blast flies into the body itself.
    volume.radius = bolt ? kBoltReach : 0.22f;
    shot->addComponent<eng::Body>().isKinematic = true;
    if (bolt) {
        shot->addComponent<MagicHero>();
    } else {
        shot->addComponent<ControlChuong>();
    }
    auto& look = shot->addComponent<eng::MeshRenderer>();
    look.mesh = "sphere";
    look.size = glm::vec3(bolt ? 0.34f : 0.28f);
    look.color = bolt ? glm::vec4{0.72f, 0.45f, 1.0f, 0.95f} : glm::vec4{1.0f, 0.62f, 0.2f, 0.95f};
    return shot;
}

const char* heroMesh(TYPE_PLAYER kind) {
    switch (kind) {
        case TYPE_PLAYER::ATK_FAR:
            return "hero_far";
        case TYPE_PLAYER::ATK_PHEP:
            return "hero_phep";
        case TYPE_PLAYER::ATK_NEAR:
            break;
    }
    return "hero_near";
}

eng::ObjectRef buildCellTemplate(eng::Engine& engine) {
    eng::ObjectRef cell = engine.createTemplate("Ground");
    cell->setTag("Grid");
    auto& volume = cell->addComponent<eng::BoxCollider>();
    volume.isTrigger = true;
    // Low enough that a pick aimed at a hero's body meets the hero before the cell.
    volume.size = {0.18f, 0.5f, 0.30f};
    volume.center = {0.0f, 0.25f, 0.0f};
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
    const eng::ObjectRef projectile =
        kind == TYPE_PLAYER::ATK_NEAR ? eng::ObjectRef() : buildProjectileTemplate(engine, kind);
    for (int level = 0; level < kHeroTemplateLevels; ++level) {
        eng::ObjectRef hero = engine.createTemplate(heroTemplateName(kind) + std::to_string(level));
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
        model.material = "hero_level_" + std::to_string(level);  // the front end draws the level's model
        model.color = kindColor(kind);
        model.size = {0.5f, 0.9f, 0.5f};

        pc.HP_Player = healthBar(engine, "HP_Player", hero, {0.25f, 0.85f, 0.3f, 1.0f});
        pc.HP_Enemy = healthBar(engine, "HP_Enemy", hero, {0.9f, 0.22f, 0.2f, 1.0f});
        pc.HP_Enemy->setActive(false);

        pc.EffectMerge = hiddenChild(engine, "EffectMerge", hero, {0.0f, 0.0f, 0.0f});
        auto& merge = pc.EffectMerge->addComponent<eng::MeshRenderer>();
        merge.mesh = "effect_merge";
        merge.size = {0.9f, 0.9f, 0.9f};
        merge.color = {1.0f, 0.9f, 0.4f, 0.8f};

        if (kind == TYPE_PLAYER::ATK_NEAR) {
            addMeleeVolumes(engine, hero, pc);
        } else {
            // Ranged heroes shoot from a muzzle in front of the chest.
            pc.currentWeapon = engine.createObject("Muzzle", hero);
            pc.currentWeapon->setLocalPosition({0.0f, 0.1f, 0.35f});
            pc.MuiTen = projectile;
        }
        for (auto [name, field] :
             {std::pair{"HitDamage", &pc.hitDamageEffect}, std::pair{"HitChuong", &pc.hitChuongEffect},
              std::pair{"HitMagic", &pc.hitMagicEffect}}) {
            *field = hiddenChild(engine, name, hero, {0.0f, 0.2f, 0.0f});
            auto& fx = (*field)->addComponent<eng::MeshRenderer>();
            fx.mesh = "effect_hit";
            fx.size = {0.4f, 0.4f, 0.4f};
        }
        pc.GiftCoin_Txt = label(engine, "GiftCoin_Txt", hero, {0.0f, 1.0f, 0.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, false);
        // The unit's one level label, shown on the board and in every fight (the bonus
        // scene writes the same number into it). It rides on the model just over its
        // head, in the gap below the health bar, and keeps one size at every level: a
        // large hero's label rises only by its head's growth, so two heroes of one
        // column, large or small, keep their labels apart.
        const float unitScale = level < static_cast<int>(tuning.scale.size()) ? tuning.scale[level] : 1.0f;
        const float s = unitScale > 0.0f ? unitScale : 1.0f;
        pc.LinkPlayer_Txt =
            label(engine, "LinkPlayer_Txt", body, {0.0f, kHeadTop + kLabelClearance / s, 0.0f}, {1, 1, 1, 1}, true);
        pc.LinkPlayer_Txt->text = std::to_string(level + 1);
        pc.LinkPlayer_Txt->height = kLabelHeight / s;
        out.push_back(hero);
    }
    return out;
}

}  // namespace game
