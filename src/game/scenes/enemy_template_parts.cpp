/*
 * Shared building blocks for unit templates: health bars, world labels, hit effects and per-level
 * tables. The first two return what they create for the caller to store, while the other two write
 * straight into the given PlayerController.
 */
#include "game/scenes/enemy_template_parts.h"

namespace game::enemy_parts {

eng::ObjectRef healthBar(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at, glm::vec2 size,
                         glm::vec4 fillColor) {
    eng::ObjectRef bar = engine.createObject(name, parent);
    bar->setLocalPosition(at);
    auto& back = bar->addComponent<eng::WorldSprite>();
    back.sprite = "bar_back";
    back.color = {0.1f, 0.1f, 0.1f, 0.85f};
    back.size = size;
    eng::ObjectRef fill = engine.createObject("Fill", bar);
    auto& f = fill->addComponent<eng::WorldSprite>();
    f.sprite = "bar_fill";
    f.color = fillColor;
    f.size = size;
    // Back and fill share position and size, so the draw order is what puts the fill in front.
    f.order = 1;
    return bar;
}

eng::ComponentRef<eng::TextMesh> label(eng::Engine& engine, const char* name, eng::ObjectRef parent, glm::vec3 at,
                                       glm::vec4 color, float height, bool shown) {
    eng::ObjectRef o = engine.createObject(name, parent);
    o->setLocalPosition(at);
    auto& t = o->addComponent<eng::TextMesh>();
    t.color = color;
    t.height = height;
    // Visibility is set on the label's object, not on the text, so the returned reference is
    // usable even when the label starts hidden.
    o->setActive(shown);
    return t.refAs<eng::TextMesh>();
}

void hitEffects(eng::Engine& engine, PlayerController& pc, eng::ObjectRef unit, glm::vec3 at, float size) {
    // Each pair ties an object name to the controller field that receives it. The fields are
    // overwritten but listEffect is appended to, so a second call on one unit would leave six
    // entries there.
    for (auto [name, field] : {std::pair{"HitDamage", &pc.hitDamageEffect}, std::pair{"HitChuong", &pc.hitChuongEffect},
                               std::pair{"HitMagic", &pc.hitMagicEffect}}) {
        eng::ObjectRef fx = engine.createObject(name, unit);
        fx->setLocalPosition(at);
        auto& mesh = fx->addComponent<eng::MeshRenderer>();
        mesh.mesh = "effect_hit";
        mesh.size = glm::vec3(size);
        fx->setActive(false);
        *field = fx;
        pc.listEffect.push_back(fx);
    }
}

// Health and damage have separate near and far lists, while scale and coin gift are shared by
// both.
void applyTables(PlayerController& pc, const EnemyUnitTables& tables) {
    pc.listHP_PlayerNearByLevel = tables.hpNear;
    pc.listHP_PlayerFarByLevel = tables.hpFar;
    pc.listDamageNear_PlayerByLevel = tables.damageNear;
    pc.listDamageFar_PlayerByLevel = tables.damageFar;
    pc.listScalePlayerByLevel = tables.scale;
    pc.listCoinGift_PlayerByLevel = tables.coinGift;
}

}  // namespace game::enemy_parts
