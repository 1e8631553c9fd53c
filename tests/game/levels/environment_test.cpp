/*
 * Checks how a win changes the saved environment and what the next load of the game scene makes of
 * it. LoadIconMapLevel takes the level index just won and updates the preferences indexImgMap and
 * PopUpImgMap; a reload then turns them into the new-land panel. Preferences outlive a reload, so
 * each test writes them before the load that has to see them. The last test checks the tiles and
 * spawn markers of the enemy half.
 */
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/levels/level_scene_fixture.h"

namespace {

class EnvironmentTest : public LevelSceneTest {
protected:
    // Fetched through gm() on each call, so that a check after reload() does not use a reference
    // taken before it.
    eng::SceneObject& panel() { return *gm().PanelUnlockMoiTruong.get(); }
};

// Called by the win screen with the level index just won.
TEST_F(EnvironmentTest, EveryTenthWinMovesToTheNextEnvironment) {
    // The expected environment is (won + 1) / 10, wrapped at 5: 39 gives 4, 49 gives 5 and so 0,
    // 59 gives 6 and so 1. Indexes 38 and 40 don't end a ten and leave the saved value alone. From
    // 49 on the pop-up flag stays 0.
    const struct {
        int won;  // level index
        int environment, popUp;
    } cases[] = {
        {9, 1, 1}, {39, 4, 1}, {49, 0, 0}, {59, 1, 0}, {99, 0, 0}, {38, 2, 0}, {40, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("won level index " + std::to_string(c.won));
        arrange(c.won);
        // No row that ends a ten expects 2, so a result of 2 shows that nothing was changed.
        prefs().setInt("indexImgMap", 2);
        prefs().setInt("PopUpImgMap", 0);
        reload();
        gm().LoadIconMapLevel(c.won);
        EXPECT_EQ(prefs().getInt("indexImgMap", -1), c.environment);
        EXPECT_EQ(prefs().getInt("PopUpImgMap", -1), c.popUp);
    }
}

TEST_F(EnvironmentTest, TheNewLandPanelShowsOnceAfterWinningLevelForty) {
    bootAt(39);
    gm().LoadIconMapLevel(39);
    // No result panel is opened in this test, so the saved level is moved on by hand before the
    // load.
    prefs().setInt("level", 40);
    reload();
    ASSERT_TRUE(panel().activeInHierarchy());
    EXPECT_EQ(panel().findChild("Window/MapImg")->getComponent<eng::UiImage>()->sprite, "map_4");
    // The load that shows the panel also clears the flag, which is why the second reload below
    // leaves it hidden.
    EXPECT_EQ(prefs().getInt("PopUpImgMap", -1), 0);
    // After picture 4 the next one is 0 again.
    EXPECT_EQ(gm().NextMapImg->sprite, "map_0");

    eng::ObjectRef close = panel().findChild("Window/PressClose");
    ASSERT_TRUE(engine->ui().click(*close.get()));
    engine->runFrame();
    EXPECT_FALSE(panel().activeInHierarchy());

    reload();  // shown once per unlock
    EXPECT_FALSE(panel().activeInHierarchy());
}

TEST_F(EnvironmentTest, WinningLevelFiftyCyclesBackWithoutThePanel) {
    bootAt(49);
    // Starts from the last environment, so the 0 expected at the end must come from the wrap: (49
    // + 1) / 10 is 5, which becomes 0.
    prefs().setInt("indexImgMap", 4);
    gm().LoadIconMapLevel(49);
    prefs().setInt("level", 50);
    reload();
    EXPECT_FALSE(panel().activeInHierarchy());
    EXPECT_EQ(prefs().getInt("indexImgMap", -1), 0);
}

TEST_F(EnvironmentTest, ABadSavedEnvironmentShowsTheFirstPicture) {
    arrange(5);
    // The raised flag makes the reload open the panel; otherwise the picture chosen for the bad
    // index could not be seen.
    prefs().setInt("PopUpImgMap", 1);
    prefs().setInt("indexImgMap", 9);
    reload();
    ASSERT_TRUE(panel().activeInHierarchy());
    EXPECT_EQ(panel().findChild("Window/MapImg")->getComponent<eng::UiImage>()->sprite, "map_0");
    EXPECT_TRUE(logged("saved environment 9 has no picture"));
}

// The enemy half: fifteen tiles under the fifteen spawn markers, named by number,
// cell and side; the plane skill flies over three of them by name.
TEST_F(EnvironmentTest, TheEnemyHalfHasNamedTilesUnderItsMarkers) {
    arrange(0);
    prefs().setInt("indexImgMap", 3);
    reload();
    // The cell in the name gives the position at a spacing of 1.1: x is (column - 2) * 1.1, so
    // column 4 is at 2.2 and column 0 at -2.2; z is 0.8 + row * 1.1, so row 2 is at 3.0.
    const struct {
        const char* name;
        float x, z;
    } named[] = {{"Ground_13 (4,0)_Enemy", 2.2f, 0.8f},
                 {"Ground_3 (4,2)_Enemy", 2.2f, 3.0f},
                 {"Ground_4 (0,2)_Enemy", -2.2f, 3.0f}};
    for (const auto& n : named) {
        SCOPED_TRACE(n.name);
        eng::ObjectRef tile = engine->find(n.name);
        ASSERT_TRUE(tile);
        EXPECT_NEAR(tile->position().x, n.x, 1e-5f);
        EXPECT_NEAR(tile->position().z, n.z, 1e-5f);
        const auto* mesh = tile->getComponent<eng::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->mesh, "cell");
        // The number at the end is the indexImgMap saved before the reload.
        EXPECT_EQ(mesh->material, "enemy_ground_3");
    }
    // Marker 10 is read by index at the end, so the list must hold at least 11 entries.
    ASSERT_GE(gm().listPosShowEnemy.size(), 11u);
    int tiles = 0;
    engine->forEachObject([&](eng::SceneObject& o) {
        if (o.name().starts_with("Ground_") && o.name().ends_with("_Enemy")) ++tiles;
    });
    EXPECT_EQ(tiles, 15);
    for (const eng::ObjectRef& marker : gm().listPosShowEnemy) {
        const glm::vec3 p = marker->position();
        EXPECT_GE(p.z, 0.5f);
        EXPECT_LE(p.z, 3.5f);
        EXPECT_LE(std::abs(p.x), 2.2f + 1e-5f);
    }
    // The robot lands over marker 10: the middle of the field.
    EXPECT_NEAR(gm().listPosShowEnemy[10]->position().x, 0.0f, 1e-5f);
}

}  // namespace
