// Which model the front end draws for each unit: the level of the unit and the
// side it fights for, read from what the scene holds, must be the game's own; and
// the models of two levels, or of two sides, must differ. Needs the front end
// linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/world/unit_looks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_renderer.h"
#include "frontend/art/meshes/mesh_catalog.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"
#include "game/core/player_controller.h"

namespace {

using frontend::meshes::HeroKind;
using frontend::meshes::HeroSide;

const game::PlayerController* unitOf(const eng::SceneObject& o) {
    for (const eng::SceneObject* at = &o; at != nullptr; at = at->parent().get()) {
        if (const auto* pc = at->getComponent<game::PlayerController>()) return pc;
    }
    return nullptr;
}

TEST(UnitLooks, EveryHeroModelShowsItsUnitsLevelAndSide) {
    frontend_test::Scene scene(frontend_test::kBattle);
    ASSERT_TRUE(scene.ok());
    int own = 0, foes = 0;
    std::string scratch;
    scene.engine().forEachObject([&](eng::SceneObject& o) {
        const auto* mr = o.getComponent<eng::MeshRenderer>();
        if (mr == nullptr || !o.activeInHierarchy() || mr->mesh.rfind("hero_", 0) != 0) return;
        const game::PlayerController* pc = unitOf(o);
        ASSERT_NE(pc, nullptr) << o.name();
        const std::string expected = mr->mesh + ":" + std::to_string(pc->indexLevel) + (pc->isEnemy ? ":foe" : ":own");
        EXPECT_EQ(frontend::drawnMeshName(o, *mr, scratch), expected) << pc->object().name();
        ++(pc->isEnemy ? foes : own);
    });
    EXPECT_EQ(own, 6);
    EXPECT_EQ(foes, 5);
}

TEST(UnitLooks, OtherMeshesKeepTheirNames) {
    frontend_test::Scene scene(frontend_test::kBoard);
    ASSERT_TRUE(scene.ok());
    eng::SceneObject* cell = scene.object("GroundMaterial");
    ASSERT_NE(cell, nullptr);
    eng::MeshRenderer mr;
    std::string scratch;
    for (auto [mesh, material] : {std::pair{"cell", "hero_level_3"}, std::pair{"hero_near", ""},
                                  std::pair{"hero_far", "hero_level_x"}, std::pair{"hero_far", "hero_level_10"}}) {
        mr.mesh = mesh;
        mr.material = material;
        EXPECT_EQ(frontend::drawnMeshName(*cell, mr, scratch), mesh) << mesh << " / " << material;
    }
}

// A model's look, as the colours and corners of its triangles.
std::string look(const frontend::Mesh& m) {
    std::string out;
    for (const frontend::MeshTri& t : m.tris) {
        for (float v : {t.a.x, t.a.y, t.b.z, t.color.r, t.color.g, t.color.b}) out += std::to_string(v) + ",";
    }
    return out;
}

TEST(UnitLooks, EachLevelAndEachSideHasItsOwnModel) {
    for (HeroKind kind : {HeroKind::Near, HeroKind::Far, HeroKind::Phep}) {
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + ", level " + std::to_string(level));
            const std::string mine = look(frontend::meshes::hero(kind, level, HeroSide::Own));
            EXPECT_NE(mine, look(frontend::meshes::hero(kind, level, HeroSide::Foe)));
            if (level > 0) {
                EXPECT_NE(mine, look(frontend::meshes::hero(kind, level - 1, HeroSide::Own)));
            }
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
