/*
 * Loads levels through the scene fixture and checks which boss appears, at which level index, and
 * with which health and damage tables. A typical test arranges a saved level index, writes the
 * saved counters it depends on, reloads, and then reads the boss through the game manager. That
 * order matters, because the load builds the boss from whatever saves and tables are in place by
 * then. Expected health is mostly read from the same tuning tables, so rebalancing the data does
 * not break those checks. The final test steps the engine frame by frame to follow the attack
 * volumes through swings.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/settings/settings_store.h"
#include "game/levels/boss_table.h"
#include "game/levels/level_scene_fixture.h"
#include "game/scenes/tuning.h"
#include "support/temp_dir.h"

namespace {

using game::TYPE_PLAYER;

class BossTest : public LevelSceneTest {
protected:
    // Throws when there is no boss, so a test stops with a clear message instead of going on to
    // use an empty reference.
    eng::ObjectRef theBoss() {
        if (!gm().boss) throw std::runtime_error("no boss");
        return gm().boss;
    }
    // The tables the scene was built from (assets/heroes.json).
    float bossHp(int number, int level) { return tuning.bosses.at(number).hpNear.at(level); }
    // Reads the number from the last character of the mesh name: "boss_1" ends in '1', and '1' -
    // '0' is 1. This holds for single digits only.
    int bossNumberOf(const eng::ObjectRef& boss) { return meshOf(boss).back() - '0'; }
};

TEST_F(BossTest, LevelFiveIsHarderOnlyOnItsVeryFirstLoad) {
    arrange(4);
    // Indexed by load. The first load gives level index 4 and the later ones 2, while the saved
    // counter climbs 1, 2, 3 and then stays at 3.
    const int expectedLevel[] = {4, 2, 2, 2};
    const int expectedCount[] = {1, 2, 3, 3};
    for (int load = 0; load < 4; ++load) {
        SCOPED_TRACE("load " + std::to_string(load + 1));
        // The save is arranged once, before the loop, so each reload sees the counter left by the
        // load before it. Arranging again in here could hide the difference between first and
        // later loads.
        reload();
        EXPECT_EQ(caption(), "BOSS");
        ASSERT_EQ(gm().listAllEnemy.size(), 1u);
        const eng::ObjectRef boss = theBoss();
        EXPECT_EQ(gm().listAllEnemy[0], boss);
        EXPECT_EQ(boss->name(), "Boss");
        EXPECT_EQ(meshOf(boss), "boss_1");
        const game::PlayerController& pc = unit(boss);
        EXPECT_TRUE(pc.isBoss);
        EXPECT_TRUE(pc.isEnemy);
        EXPECT_EQ(pc.typePlayer, TYPE_PLAYER::ATK_NEAR);
        EXPECT_EQ(pc.indexLevel, expectedLevel[load]);
        EXPECT_FLOAT_EQ(pc.MaxHP, bossHp(1, expectedLevel[load]));
        // The default of -1 matches no expected count, so a key that was not written fails as
        // well.
        EXPECT_EQ(prefs().getInt("CountRVLv5", -1), expectedCount[load]);
        EXPECT_FLOAT_EQ(boss->position().x, 0.0f);
        EXPECT_FLOAT_EQ(boss->position().y, 0.82f);
        EXPECT_FLOAT_EQ(boss->position().z, 2.62f);
        EXPECT_EQ(boss->parent(), gm().ParentListPlayer);
        for (const eng::ObjectRef& zone : pc.listColliderAttackBoss) EXPECT_FALSE(zone->activeSelf());
    }
}

// Levels 10, 15 and 20 load their boss at level index 3 and settle its level when
// Fight is pressed, from the hero videos and losses since the last win.
TEST_F(BossTest, FightReLevelsTheBossOfLevelsTenFifteenAndTwenty) {
    // Rows sit on both sides of each threshold. At level index 9, five videos and one loss still
    // give level 4, while six videos or two losses drop it to 2. Index 14 drops at five videos or
    // two losses, index 19 at six videos or three losses. In the last three rows Fight leaves the
    // boss at its load level.
    const struct {
        int level, videos, losses, boss, atFight;
    } cases[] = {
        {9, 0, 0, 0, 4},  {9, 5, 1, 0, 4},  {9, 6, 0, 0, 2},  {9, 0, 2, 0, 2},  {14, 4, 1, 2, 6},
        {14, 5, 0, 2, 2}, {14, 0, 2, 2, 2}, {19, 5, 2, 0, 7}, {19, 6, 0, 0, 2}, {19, 0, 3, 0, 2},
        {29, 9, 9, 0, 3}, {39, 9, 9, 1, 4}, {49, 0, 0, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level) + ", videos " + std::to_string(c.videos) + ", losses " +
                     std::to_string(c.losses));
        arrange(c.level);
        // Both counters are written for every row, so no value carries over from the previous one.
        prefs().setInt("CountVideoAdsPlayer", c.videos);
        prefs().setInt("CountLoseGame", c.losses);
        reload();
        const eng::ObjectRef boss = theBoss();
        EXPECT_EQ(bossNumberOf(boss), c.boss);
        const int atLoad = c.level == 39 ? 4 : c.level == 49 ? 5 : 3;
        EXPECT_EQ(unit(boss).indexLevel, atLoad);
        press("PressFight");
        EXPECT_EQ(unit(boss).indexLevel, c.atFight);
        EXPECT_FLOAT_EQ(unit(boss).MaxHP, bossHp(c.boss, c.atFight));
        EXPECT_FLOAT_EQ(unit(boss).MaxHP, unit(boss).listHP_PlayerNearByLevel.at(static_cast<size_t>(c.atFight)));
        // Changing the level must not enter the same boss in the enemy list a second time.
        EXPECT_EQ(std::count(gm().listAllEnemy.begin(), gm().listAllEnemy.end(), boss), 1);
    }
}

TEST_F(BossTest, ReloadInfoBossKeepsTheBossListedOnceAndRefillsItsHealth) {
    bootAt(9);
    const eng::ObjectRef boss = theBoss();
    game::PlayerController& pc = unit(boss);
    // Health is lowered first; otherwise a missing refill could go unnoticed.
    pc.currentHp = 5.0f;
    const glm::vec3 scale = boss->localScale();
    gm().ReloadInfoBoss(6);
    EXPECT_EQ(gm().listAllEnemy, std::vector<eng::ObjectRef>{boss});
    EXPECT_EQ(pc.indexLevel, 6);
    EXPECT_FLOAT_EQ(pc.MaxHP, bossHp(0, 6));
    EXPECT_FLOAT_EQ(pc.currentHp, pc.MaxHP);
    EXPECT_EQ(boss->localScale(), scale);  // bosses keep their scale
    // The damage tables were halved once, at the first load only.
    EXPECT_FLOAT_EQ(pc.listDamageNear_PlayerByLevel[4], tuning.bosses[0].damageNear[4] * 0.5f);
}

// Another folder of tables (mergefront balance --tuning DIR) reaches the bosses built
// by the next scene load.
TEST_F(BossTest, TheBossTablesOfTheDataFileAreTheOnesTheBossIsBuiltFrom) {
    test_support::TempDir dir;
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(std::filesystem::path(MF_ASSETS_DIR) / "heroes.json"));
    for (size_t b = 0; b < 3; ++b) {
        // Each value encodes its place in the table: boss 1 at level 4 gets 1000 * 2 + 4 = 2004,
        // and boss 2 at level 7 gets 3007. A mixed-up boss or level therefore shows in the number
        // itself.
        for (size_t l = 0; l < 10; ++l) doc["bosses"][b]["hpNear"][l] = 1000.0 * static_cast<double>(b + 1) + l;
    }
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the tables are loaded from it.
    std::ofstream(dir / "heroes.json") << doc.dump();
    ASSERT_TRUE(tuning.load(dir.path(), log));
    arrange(39);
    reload();
    EXPECT_EQ(bossNumberOf(theBoss()), 1);
    EXPECT_FLOAT_EQ(unit(theBoss()).MaxHP, 2004.0f);
    EXPECT_FLOAT_EQ(unit(gm().listBoss[2]).listHP_PlayerNearByLevel[7], 3007.0f);
}

// Only the range of the level is checked, while the boss number must equal the saved one exactly.
TEST_F(BossTest, FromLevelSixtyTheSavedEndOfTenBossComesAtLevelTwoToFour) {
    for (int saved = 0; saved < 3; ++saved) {
        SCOPED_TRACE("IndexBossItemMap " + std::to_string(saved));
        arrange(59);
        prefs().setInt("IndexBossItemMap", saved);
        prefs().setInt("IsItemBoss", 1);
        reload();
        const eng::ObjectRef boss = theBoss();
        EXPECT_EQ(bossNumberOf(boss), saved);
        EXPECT_GE(unit(boss).indexLevel, 2);
        EXPECT_LE(unit(boss).indexLevel, 4);
    }
}

TEST_F(BossTest, AnOutOfRangeSavedBossNumberIsLoggedAndLeavesTheLevelWithoutBoss) {
    // Valid numbers are 0 to 2, so 3 is the first one past the end and -1 the first one below the
    // start.
    for (int saved : {3, 7, -1}) {
        SCOPED_TRACE("IndexBossItemMap " + std::to_string(saved));
        arrange(69);
        prefs().setInt("IndexBossItemMap", saved);
        prefs().setInt("IsItemBoss", 1);
        reload();
        EXPECT_FALSE(gm().boss);
        EXPECT_TRUE(gm().listAllEnemy.empty());
        EXPECT_EQ(caption(), "BOSS");
        EXPECT_TRUE(logged("no boss number " + std::to_string(saved) + " (the scene has 3)"));
    }
}

TEST_F(BossTest, BossOnLoadFollowsTheTable) {
    eng::Random random(5);
    // Each expected pair is the boss number, then its level index. The pairs agree with what the
    // scene tests above see after a load, before Fight is pressed.
    const struct {
        int level;
        bool first;
        game::BossChoice expected;
    } cases[] = {{4, true, {1, 4}},   {4, false, {1, 2}},  {9, false, {0, 3}},  {14, false, {2, 3}},
                 {19, false, {0, 3}}, {29, false, {0, 3}}, {39, false, {1, 4}}, {49, false, {2, 5}}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::bossOnLoad(c.level, c.first, 9, random), c.expected) << "level index " << c.level;
    }
}

// The boss templates: tables for every level index, and an animator from
// bosses.json whose swing opens the attack volumes once per pass and closes them.
TEST_F(BossTest, EveryBossSwingOpensItsAttackVolumesAndWalkingClosesThem) {
    bootAt(0);
    ASSERT_EQ(gm().listBoss.size(), 3u);
    ASSERT_EQ(gm().listIconBoss.size(), 3u);
    EXPECT_FALSE(logged("bosses.json"));
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE("boss " + std::to_string(b));
        const game::PlayerController& templ = unit(gm().listBoss[static_cast<size_t>(b)]);
        for (const auto* table : {&templ.listHP_PlayerNearByLevel, &templ.listDamageNear_PlayerByLevel,
                                  &templ.listDamageFar_PlayerByLevel, &templ.listCoinGift_PlayerByLevel}) {
            EXPECT_GE(table->size(), 10u);
        }
        gm().CreateBossByIndex(b, 2);
        game::PlayerController& pc = unit(gm().boss);
        eng::Animator* anim = pc.animator.get();
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(anim->controller(), nullptr) << "bosses.json did not give " << anim->controllerName;
        ASSERT_FALSE(pc.listColliderAttackBoss.empty());

        anim->setBool("isAttack", true);
        int opened = 0;
        bool wasOpen = false;
        for (int f = 0; f < 200; ++f) {  // a little over three seconds: two swings at least
            engine->runFrame();
            const bool open = pc.listColliderAttackBoss[0]->activeSelf();
            // Counts changes from closed to open rather than open frames, so a volume that stays
            // open for several frames counts as one swing.
            if (open && !wasOpen) ++opened;
            wasOpen = open;
        }
        EXPECT_EQ(anim->currentState(), "Attack");
        EXPECT_GE(opened, 2);
        EXPECT_LE(opened, 4);

        // Cut a swing short in the middle of its stroke: walking closes the volumes.
        for (int f = 0; f < 120 && !pc.listColliderAttackBoss[0]->activeSelf(); ++f) engine->runFrame();
        // The loop above also ends after 120 frames without a swing. This check makes sure a
        // volume really is open, or the closing test below would prove nothing.
        ASSERT_TRUE(pc.listColliderAttackBoss[0]->activeSelf());
        anim->setBool("isAttack", false);
        anim->setBool("isRun", true);
        engine->runFrames(2);
        EXPECT_EQ(anim->currentState(), "Run");
        for (const eng::ObjectRef& zone : pc.listColliderAttackBoss) EXPECT_FALSE(zone->activeSelf());
        // Removes this boss and runs a frame before the next pass creates another one.
        engine->destroy(gm().boss);
        engine->runFrame();
    }
}

}  // namespace
