/*
 * Loads levels and checks which enemies stand on which markers, first for fixed line-ups, then for
 * random ones, and then passes hand-made data straight to game::spawnLineUp and spawnEnemy. A
 * line-up is text whose groups are separated by '|', each giving a count, a level and a kind
 * letter. The load tests read the result back from listAllEnemy, as strings from lineUp() or unit
 * by unit. The tests that call spawnLineUp clear that list first, so that it holds their own units
 * alone.
 */
#include <set>

#include "game/levels/enemy_spawn.h"
#include "game/levels/level_scene_fixture.h"
#include "game/scenes/tuning.h"

namespace {

using game::TYPE_PLAYER;

TEST_F(LevelSceneTest, FirstLevelPlacesOneLevelZeroWarriorOnTheFirstMarker) {
    bootAt(0);
    EXPECT_EQ(caption(), "");
    ASSERT_EQ(gm().listAllEnemy.size(), 1u);
    const eng::ObjectRef enemy = gm().listAllEnemy[0];
    const game::PlayerController& pc = unit(enemy);
    EXPECT_EQ(enemy->name(), "Enemy0");
    EXPECT_EQ(enemy->tag(), "Enemy");
    EXPECT_TRUE(pc.isEnemy);
    EXPECT_FALSE(pc.isBoss);
    EXPECT_EQ(pc.typePlayer, TYPE_PLAYER::ATK_NEAR);
    EXPECT_EQ(pc.indexLevel, 0);
    EXPECT_EQ(pc.indexColumn, -1);
    EXPECT_EQ(pc.indexRow, -1);
    // A level-0 warrior gets the first entry of the near health table as it stands, with no
    // scaling by game level.
    EXPECT_FLOAT_EQ(pc.MaxHP, tuning.hero(TYPE_PLAYER::ATK_NEAR).hpNear[0]);
    EXPECT_EQ(meshOf(enemy), "hero_near");

    const glm::vec3 marker = gm().listPosShowEnemy[0]->position();
    EXPECT_FLOAT_EQ(enemy->position().x, marker.x);
    // Only x and z are taken from the marker; the height is a fixed value.
    EXPECT_FLOAT_EQ(enemy->position().y, 0.77f);
    EXPECT_FLOAT_EQ(enemy->position().z, marker.z);
    // Turned to face the board (-z).
    EXPECT_NEAR(enemy->forward().z, -1.0f, 1e-5f);
    EXPECT_EQ(enemy->parent(), gm().ParentListPlayer);
    // The enemy-style bar is the one shown.
    EXPECT_TRUE(pc.HP_Enemy->activeSelf());
    EXPECT_FALSE(pc.HP_Player->activeSelf());
}

// Names and markers count on through the groups. Level index 7 has two archers, two level-1
// warriors and one level-3 warrior, so the third group starts at Enemy4 on marker 4.
TEST_F(LevelSceneTest, TableLevelsCreateTheirGroupsInOrderOnConsecutiveMarkers) {
    const struct {
        int level;
        std::vector<std::string> lineUp;
    } cases[] = {
        {1, {"Enemy0 far 0 @0", "Enemy1 near 0 @1", "Enemy2 near 0 @2"}},
        {7, {"Enemy0 far 1 @0", "Enemy1 far 1 @1", "Enemy2 near 1 @2", "Enemy3 near 1 @3", "Enemy4 near 3 @4"}},
        {47,
         {"Enemy0 far 3 @0", "Enemy1 far 3 @1", "Enemy2 far 3 @2", "Enemy3 near 3 @3", "Enemy4 near 3 @4",
          "Enemy5 near 3 @5", "Enemy6 near 4 @6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level));
        arrange(c.level);
        reload();
        // The whole list is compared, so an enemy left over from the row before would fail as an
        // extra entry.
        EXPECT_EQ(lineUp(), c.lineUp);
        EXPECT_EQ(caption(), "");
        // The table holds indexes 0 to 49, which makes 50, used in the next test, the first level
        // without a row.
        EXPECT_EQ(gm().listMapLv.size(), 50u);
    }
}

TEST_F(LevelSceneTest, PastTheTableNormalLevelsDrawTwoToFourArchersThenThreeWarriors) {
    std::set<size_t> archerCounts;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The line-up is drawn during the load, so the generator must be seeded before reload().
        // Fixed seeds also make the set of counts at the end repeatable.
        engine->random().reseed(seed);
        arrange(50);
        reload();
        const auto& enemies = gm().listAllEnemy;
        // These two bounds stop the test before the subtraction below could wrap around; with
        // three warriors fixed, 5 to 7 enemies mean 2 to 4 archers.
        ASSERT_GE(enemies.size(), 5u);
        ASSERT_LE(enemies.size(), 7u);
        const size_t archers = enemies.size() - 3;
        archerCounts.insert(archers);
        // With two archers the names run Enemy0, Enemy1, Enemy0, Enemy1, Enemy2 on markers 0 to 4,
        // so a name alone does not identify a unit here.
        for (size_t j = 0; j < enemies.size(); ++j) {
            const game::PlayerController& pc = unit(enemies[j]);
            const bool archer = j < archers;
            EXPECT_EQ(pc.typePlayer, archer ? TYPE_PLAYER::ATK_FAR : TYPE_PLAYER::ATK_NEAR);
            EXPECT_GE(pc.indexLevel, 0);
            EXPECT_LE(pc.indexLevel, 3);
            // Melee names start again at Enemy0; markers keep counting.
            EXPECT_EQ(enemies[j]->name(), "Enemy" + std::to_string(archer ? j : j - archers));
            EXPECT_EQ(markerUnder(enemies[j]), static_cast<int>(j));
            EXPECT_TRUE(pc.isEnemy);
        }
        EXPECT_EQ(caption(), "");
    }
    EXPECT_EQ(archerCounts, (std::set<size_t>{2, 3, 4}));
}

TEST_F(LevelSceneTest, AnUnknownKindLetterTakesTheMageTemplateButFightsAsMelee) {
    bootAt(0);
    gm().listAllEnemy.clear();
    // The template and the fighting kind are chosen separately. An unknown or empty letter takes
    // the mage's model and health tables, but as a melee unit it reads hpNear, where "p" reads
    // hpFar from the same hero. The level 2 in each row is the index into the table.
    const struct {
        const char* row;
        const char* mesh;
        TYPE_PLAYER kind;
        float hp;
    } cases[] = {
        {"1,2,x", "hero_phep", TYPE_PLAYER::ATK_NEAR, tuning.hero(TYPE_PLAYER::ATK_PHEP).hpNear[2]},
        {"1,2,", "hero_phep", TYPE_PLAYER::ATK_NEAR, tuning.hero(TYPE_PLAYER::ATK_PHEP).hpNear[2]},
        {"1,2,p", "hero_phep", TYPE_PLAYER::ATK_PHEP, tuning.hero(TYPE_PLAYER::ATK_PHEP).hpFar[2]},
        {"1,2,f", "hero_far", TYPE_PLAYER::ATK_FAR, tuning.hero(TYPE_PLAYER::ATK_FAR).hpFar[2]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Emptied for each row, so that entry 0 below is the unit this row created.
        gm().listAllEnemy.clear();
        ASSERT_EQ(game::spawnLineUp(gm(), c.row, 0), 1);
        const eng::ObjectRef e = gm().listAllEnemy.at(0);
        EXPECT_EQ(meshOf(e), c.mesh);
        EXPECT_EQ(unit(e).typePlayer, c.kind);
        EXPECT_FLOAT_EQ(unit(e).MaxHP, c.hp);
    }
}

TEST_F(LevelSceneTest, BadLineUpDataIsLoggedAndSkippedUnitByUnit) {
    bootAt(0);
    gm().listAllEnemy.clear();
    // A level past the templates, an unreadable group, and more units than markers.
    const int created = game::spawnLineUp(gm(), "1,12,n|a,1,n||20,0,f", 7);
    // The level-12 warrior uses up marker 0 without being created, the unreadable and the empty
    // group use none, and the archers fill marker 1 up to the last before the rest of the 20 are
    // dropped. With 15 markers that makes 14 units.
    const size_t markers = gm().listPosShowEnemy.size();
    EXPECT_EQ(created, static_cast<int>(markers) - 1);  // the level-12 warrior keeps its marker empty
    EXPECT_EQ(gm().listAllEnemy.size(), markers - 1);
    // The number in the name follows the marker and not the count of units created, so the first
    // archer is Enemy1.
    EXPECT_EQ(gm().listAllEnemy.front()->name(), "Enemy1");
    EXPECT_TRUE(logged("no hero template for near level 12"));
    EXPECT_TRUE(logged("unreadable line-up group \"a,1,n\""));
    EXPECT_TRUE(logged("needs more than " + std::to_string(markers) + " spawn markers"));
}

TEST_F(LevelSceneTest, ASpawnPastTheMarkersIsSkippedWithOneLine) {
    bootAt(0);
    const size_t before = gm().listAllEnemy.size();
    // The marker index equals the list's size, the first value past its end. The template is a
    // good one, so the marker alone causes the refusal.
    const eng::ObjectRef e = gm().spawnEnemy(gm().listPlayerNear[0], TYPE_PLAYER::ATK_NEAR, 0,
                                             static_cast<int>(gm().listPosShowEnemy.size()), "Enemy99");
    EXPECT_FALSE(e);
    EXPECT_EQ(gm().listAllEnemy.size(), before);
    EXPECT_TRUE(logged("Enemy99 is skipped"));
    // The reverse case: marker 0 exists and the template reference is empty.
    EXPECT_FALSE(gm().spawnEnemy({}, TYPE_PLAYER::ATK_NEAR, 0, 0, "Enemy98"));
    EXPECT_TRUE(logged("no template for the enemy unit Enemy98"));
}

TEST_F(LevelSceneTest, ANegativeSavedLevelLoadsTheFirstLevel) {
    bootAt(-3);
    // The same single enemy that level index 0 gives in the first test.
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"Enemy0 near 0 @0"}));
    EXPECT_TRUE(logged("saved level -3 is out of range"));
}

}  // namespace
