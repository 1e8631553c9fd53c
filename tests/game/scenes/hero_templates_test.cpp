#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenes/world_templates.h"
#include "game/support/game_scene_fixture.h"

namespace {

// One line per object of a tree, depth first: its name, tag, activity, local
// transform and components, with what the heroes' own components carry.
void describe(const eng::SceneObject& o, int depth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth), ' ') << o.name() << " [" << o.tag() << "] "
        << (o.activeSelf() ? "on" : "off") << " p" << o.localPosition().x << "," << o.localPosition().y << ","
        << o.localPosition().z << " r" << o.localRotation().w << "," << o.localRotation().y << " s" << o.localScale().x
        << "," << o.localScale().y;
    for (const auto& c : o.components()) {
        out << " {" << typeid(*c).name() << (c->enabled() ? "" : " off");
        if (const auto* pc = dynamic_cast<const game::PlayerController*>(c.get())) {
            out << " kind " << static_cast<int>(pc->typePlayer) << " level " << pc->indexLevel;
            for (const auto* table :
                 {&pc->listHP_PlayerNearByLevel, &pc->listHP_PlayerFarByLevel, &pc->listDamageNear_PlayerByLevel,
                  &pc->listDamageFar_PlayerByLevel, &pc->listScalePlayerByLevel, &pc->listCoinGift_PlayerByLevel}) {
                out << " |";
                for (float v : *table) out << " " << v;
            }
            const eng::SceneObject* shot = pc->MuiTen.get();
            out << " shoots " << (shot != nullptr ? shot->name() + (shot->isTemplate() ? " (template)" : "") : "-");
        }
        if (const auto* mesh = dynamic_cast<const eng::MeshRenderer*>(c.get()))
            out << " " << mesh->mesh << "/" << mesh->material << " " << mesh->size.x << "," << mesh->color.r;
        if (const auto* text = dynamic_cast<const eng::TextMesh*>(c.get()))
            out << " '" << text->text << "' " << text->height;
        if (const auto* box = dynamic_cast<const eng::BoxCollider*>(c.get()))
            out << " box " << box->size.x << "," << box->size.y << (box->isTrigger ? " trigger" : "");
        out << "}";
    }
    out << "\n";
    for (const eng::ObjectRef& kid : o.children()) {
        if (const eng::SceneObject* k = kid.get()) describe(*k, depth + 1, out);
    }
}

std::string describe(const eng::ObjectRef& ref) {
    if (!ref) return "<gone>";
    std::ostringstream out;
    describe(*ref.get(), 0, out);
    return out.str();
}

using HeroTemplatesTest = GameSceneTest;

// The game and bonus scenes take the hero templates the first of them built. Load
// after load, with heroes made from them and removed in between, each template is
// still what a fresh build from the tuning makes, and a hero copied from it is
// what a copy of the fresh one is.
TEST_F(HeroTemplatesTest, KeptTemplatesAreWhatAFreshBuildMakesAcrossLoads) {
    boot();
    const std::vector<eng::ObjectRef> first = gm().heroTemplates(game::TYPE_PLAYER::ATK_FAR);
    ASSERT_EQ(first.size(), static_cast<size_t>(game::kHeroTemplateLevels));
    const char* scenes[] = {game::kSceneGame, game::kSceneBonus, game::kSceneGame, game::kSceneGame};
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        engine->loadSceneNow(scene);
        engine->runFor(0.5);
        EXPECT_EQ(gm().heroTemplates(game::TYPE_PLAYER::ATK_FAR), first) << "taken again, not rebuilt";
        for (const auto kind : {game::TYPE_PLAYER::ATK_NEAR, game::TYPE_PLAYER::ATK_FAR, game::TYPE_PLAYER::ATK_PHEP}) {
            SCOPED_TRACE(static_cast<int>(kind));
            const std::vector<eng::ObjectRef> kept = gm().heroTemplates(kind);
            const std::vector<eng::ObjectRef> fresh = game::buildHeroTemplates(*engine, kind, tuning.hero(kind));
            ASSERT_EQ(kept.size(), fresh.size());
            for (size_t level = 0; level < kept.size(); ++level) {
                EXPECT_TRUE(kept[level]->isTemplate());
                EXPECT_EQ(describe(kept[level]), describe(fresh[level])) << "level " << level;
                const eng::ObjectRef fromKept = engine->spawn(kept[level]);
                const eng::ObjectRef fromFresh = engine->spawn(fresh[level]);
                EXPECT_EQ(describe(fromKept), describe(fromFresh)) << "copies of level " << level;
                engine->destroy(fromKept);
                engine->destroy(fromFresh);
            }
            for (const eng::ObjectRef& f : fresh) {
                if (const auto* pc = f->getComponent<game::PlayerController>(); pc != nullptr && pc->MuiTen)
                    engine->destroy(pc->MuiTen);
                engine->destroy(f);
            }
            engine->runFrame();
        }
        // A hero of the board made from a kept template and removed again.
        game::GameManager& manager = gm();
        const eng::ObjectRef hero = manager.spawnHeroAt({0, 0, game::TYPE_PLAYER::ATK_PHEP, 3}, {0.0f, 0.77f, -3.0f});
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->name(), "PlayerPhep_3(Clone)");
        engine->destroy(hero);
        engine->runFrame();
    }
}

}  // namespace
