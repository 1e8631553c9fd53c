// The level labels over the units as the front end places them, measured with the
// real font: one label a unit, and no two labels on top of each other, whatever
// mix of small and large heroes stands in a column. Needs the front end linked
// into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/support/scene.h"
#include "frontend/text/text_cache.h"
#include "frontend/world/world_overlays.h"
#include "game/core/player_controller.h"

namespace {

using frontend_test::Scene;

bool intersect(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The unit a label belongs to: the nearest object up the tree with a unit component.
const eng::SceneObject* unitOf(const eng::SceneObject& label) {
    for (const eng::SceneObject* o = &label; o != nullptr; o = o->parent().get()) {
        if (o->getComponent<game::PlayerController>() != nullptr) return o;
    }
    return nullptr;
}

struct Board {
    const char* name;
    const char* script;
    int units;  // units standing in the scene, each with its label
};

// Columns that mix the largest heroes with the smallest, in every order, plus an
// enemy line-up of seven.
const char* const kMixedColumns =
    "seed 3\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set level int 35\n"
    "prefs-set ListContainerPlayer string "
    "0,0,near,9_0,1,near,0_0,2,near,9_1,0,far,0_1,1,far,9_1,2,far,0_2,0,phep,9_2,1,phep,9_2,2,phep,9_"
    "3,0,near,9_3,1,far,9_3,2,phep,0_4,0,phep,0_4,1,near,4_4,2,far,9\n"
    "load SceneGame\n"
    "wait 1\n";

// The bonus scene: ten level-1 warriors and the boss.
const char* const kBonus =
    "seed 2\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set lvBonus int 6\n"
    "load SceneBonusLvCoin\n"
    "wait 1\n";

class UnitLabels : public ::testing::TestWithParam<Board> {};

TEST_P(UnitLabels, OneLabelAUnitAndNoneOverlap) {
    Scene scene(GetParam().script);
    ASSERT_TRUE(scene.ok());
    frontend::Painter2D painter(scene.renderer());
    frontend::SpriteAtlas atlas(scene.renderer(), scene.log());
    frontend::TextCache text(scene.renderer(), scene.log());
    if (!text.available()) GTEST_SKIP() << "no DejaVu font installed";
    frontend::WorldOverlayRenderer overlays(painter, atlas, text);
    scene.engine().setScreenSize({static_cast<float>(scene.width()), static_cast<float>(scene.height())});
    // A few frames apart: the models bob as they stand.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const frontend::ViewProjector view(scene.engine().mainCamera()->perspective());
        const auto labels = overlays.placeLabels(scene.engine(), view);
        std::map<const eng::SceneObject*, int> perUnit;
        for (const auto& l : labels) {
            const eng::SceneObject* unit = unitOf(l.text->object());
            ASSERT_NE(unit, nullptr) << l.text->object().name() << " belongs to no unit";
            ++perUnit[unit];
        }
        EXPECT_EQ(static_cast<int>(perUnit.size()), GetParam().units);
        for (const auto& [unit, count] : perUnit)
            EXPECT_EQ(count, 1) << unit->name() << " shows " << count << " labels";
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(intersect(labels[i].box, labels[j].box))
                    << unitOf(labels[i].text->object())->name() << " \"" << labels[i].text->text << "\" meets "
                    << unitOf(labels[j].text->object())->name() << " \"" << labels[j].text->text << "\"";
            }
        }
        for (int i = 0; i < 10; ++i) scene.engine().runFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, UnitLabels,
                         ::testing::Values(Board{"mixed_columns", kMixedColumns, 15 + 7},
                                           Board{"bonus", kBonus, 10 + 1}),
                         [](const ::testing::TestParamInfo<Board>& info) { return std::string(info.param.name); });

}  // namespace

#endif  // MF_HAVE_FRONTEND
