#include "game/scenes/build_battle.h"

#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "game/battle/battle_speed.h"
#include "game/battle/effect_explosion_control.h"
#include "game/core/game_manager.h"
#include "game/scenes/ui_builder.h"

namespace game {

namespace {

using ui::Place;

// Above the three buy buttons, in the middle of the bottom of the screen, clear of
// the board's front row so it never lies over a hero the player means to pick up.
void buildFightButton(eng::Engine& engine, GameManager& gm) {
    const eng::ComponentRef<GameManager> g = gm.refAs<GameManager>();
    eng::ObjectRef fight = ui::button(engine, "PressFight", gm.MainPanel, Place::at({0.5f, 0.0f}, {0, 276}, {240, 88}),
                                      "button_green", "FIGHT", [g] {
                                          if (GameManager* m = g.get()) m->PressFight();
                                      });
    gm.listObjectButton.push_back(fight);
}

// The double-speed switch, shown while a fight runs: at the right end of the strip
// between the board and the skills, clear of where the Fight button stood.
void buildSpeedToggle(eng::Engine& engine, GameManager& gm) {
    auto& speed = engine.createObject("BattleSpeed")->addComponent<BattleSpeed>();
    const eng::ComponentRef<BattleSpeed> self = speed.refAs<BattleSpeed>();
    speed.button = ui::button(engine, "PressBattleSpeed", gm.MainPanel, Place::at({1.0f, 0.0f}, {-64, 282}, {100, 76}),
                              "button_blue", "x1", [self] {
                                  if (BattleSpeed* s = self.get()) s->PressBattleSpeed();
                              });
    speed.label = ui::textRef(speed.button->findChild("Label"));
    speed.button->setActive(false);
}

void effectMesh(eng::SceneObject& o, const char* mesh, glm::vec3 size, glm::vec4 color) {
    auto& r = o.addComponent<eng::MeshRenderer>();
    r.mesh = mesh;
    r.size = size;
    r.color = color;
}

// Resources outlive the scene: the first load registers them, later loads find them.
bool registered(const eng::Engine& engine, std::string_view templateName) {
    for (const eng::ObjectRef& r : engine.roots()) {
        if (const eng::SceneObject* o = r.get(); o != nullptr && o->isTemplate() && o->name() == templateName)
            return true;
    }
    return false;
}

// Loaded by path: the skills' explosion (removes itself after 2 s) and the ice that
// covers a frozen enemy (placed at its own local position under the enemy).
void registerSkillEffects(eng::Engine& engine) {
    if (!registered(engine, "EffectExplosion")) {
        eng::ObjectRef explosion = engine.createTemplate("EffectExplosion");
        explosion->addComponent<EffectExplosionControl>();
        effectMesh(*explosion.get(), "explosion", glm::vec3(1.2f), {1.0f, 0.55f, 0.15f, 0.9f});
        engine.registerResource("Skills/EffectExplosion", explosion);
    }
    if (!registered(engine, "EffectDongBang")) {
        eng::ObjectRef ice = engine.createTemplate("EffectDongBang");
        ice->setLocalPosition({0.0f, 0.0f, 0.0f});
        effectMesh(*ice.get(), "freeze", {0.7f, 1.05f, 0.7f}, {0.55f, 0.85f, 1.0f, 0.45f});
        engine.registerResource("Skills/EffectDongBang", ice);
    }
}

}  // namespace

void buildBattleObjects(eng::Engine& engine, GameManager& gm) {
    buildFightButton(engine, gm);
    buildSpeedToggle(engine, gm);

    eng::ObjectRef confetti = engine.createObject("Confetti_WinGame");
    confetti->setPosition({0.0f, 2.2f, -1.5f});
    effectMesh(*confetti.get(), "effect_merge", {3.0f, 1.5f, 3.0f}, {1.0f, 0.85f, 0.3f, 0.85f});
    confetti->setActive(false);
    gm.Confetti_WinGame = confetti;

    registerSkillEffects(engine);
}

}  // namespace game
