#include <cmath>
#include <set>

#include "game/core/player_controller.h"
#include "game/levels/duel_scene_fixture.h"

namespace {

using game::TYPE_PLAYER;

class DuelFightTest : public DuelSceneTest {
protected:
    // Loads the scene as the matchmaking leaves it: in duel mode with a drawn difficulty.
    void bootDuel(int difficulty, const std::string& board = strongBoard()) {
        returning(12, board);
        unlocked();
        context.constance.IS_MODE_PVP = true;
        context.constance.NAME_PLAYER_1 = "Quill";
        context.ResultDoKhoPvP = difficulty;
        boot();
    }

    int markerUnder(const eng::ObjectRef& o) {
        const auto& markers = gm().listPosShowEnemy;
        for (size_t k = 0; k < markers.size(); ++k) {
            const glm::vec3 m = markers[k]->position();
            if (std::abs(m.x - o->position().x) < 1e-4f && std::abs(m.z - o->position().z) < 1e-4f)
                return static_cast<int>(k);
        }
        return -1;
    }

    // Plays the fight, then continues from the result panel to the next load.
    void fightAndContinue() {
        press("PressFight");
        ASSERT_TRUE(fightToResult());
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(engine->find("PressReplay")); }, 5.0));
        const uint64_t loads = engine->sceneLoadCount();
        press("PressReplay");
        ASSERT_TRUE(runUntil([&] { return engine->sceneLoadCount() != loads; }, 5.0));
        engine->runFrames(2);
    }
};

// Easy teams: one archer then one or two melee heroes, level index 0 to 2. Hard teams:
// two to four archers then two to five melee heroes, level index 0 to 5, on markers 0
// to 8. Each unit is set up like a level's enemy and named by its kind.
TEST_F(DuelFightTest, TheDuelTeamIsDrawnByDifficulty) {
    const struct {
        const char* name;
        int difficulty;
        size_t minUnits, maxUnits;
        int maxLevel;
    } cases[] = {{"easy", 1, 2, 3, 2}, {"hard", 0, 4, 9, 5}};
    for (const auto& c : cases) {
        std::set<size_t> sizes;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            engine->random().reseed(seed);
            bootDuel(c.difficulty);
            const std::vector<eng::ObjectRef>& team = gm().listAllEnemy;
            sizes.insert(team.size());
            ASSERT_GE(team.size(), c.minUnits);
            ASSERT_LE(team.size(), c.maxUnits);
            int archers = 0, melee = 0;
            for (size_t i = 0; i < team.size(); ++i) {
                const eng::ObjectRef& u = team[i];
                const auto& pc = *u->getComponent<game::PlayerController>();
                const bool archer = pc.typePlayer == TYPE_PLAYER::ATK_FAR;
                EXPECT_EQ(u->name(),
                          archer ? "EnemyFar" + std::to_string(archers++) : "EnemyNear" + std::to_string(melee++));
                if (archer) {
                    EXPECT_EQ(melee, 0) << "archers come first";
                }
                EXPECT_EQ(markerUnder(u), static_cast<int>(i));
                EXPECT_NEAR(u->position().y, 0.77f, 1e-4f);
                EXPECT_NEAR(u->forward().z, -1.0f, 1e-4f);
                EXPECT_EQ(u->tag(), "Enemy");
                EXPECT_EQ(u->parent(), gm().ParentListPlayer);
                EXPECT_TRUE(pc.isEnemy);
                EXPECT_EQ(pc.indexColumn, -1);
                EXPECT_EQ(pc.indexRow, -1);
                EXPECT_LE(pc.indexLevel, c.maxLevel);
            }
            EXPECT_GE(archers, 1);
            EXPECT_GE(melee, 1);
        }
        EXPECT_GT(sizes.size(), 1u) << c.name << " teams vary in size";
    }
}

// The whole road: matchmaking, the duel won, the result, and back on the same saved
// level as a normal level. The fifth win climbs from rank 130 to 129.
TEST_F(DuelFightTest, AWonDuelCountsAWinAndLeavesTheLevel) {
    returning(12, strongBoard());
    unlocked();
    prefs().setInt("ScorePVP_Player", 4);
    boot();
    press("PressPVP");
    ASSERT_TRUE(runUntilNextLoad(10.0));
    ASSERT_TRUE(context.constance.IS_MODE_PVP);
    ASSERT_FALSE(gm().listAllEnemy.empty());
    EXPECT_EQ(gm().listAllEnemy[0]->name(), "EnemyFar0");

    fightAndContinue();
    EXPECT_EQ(prefs().getInt("level", -1), 12);
    EXPECT_EQ(prefs().getInt("ScorePVP_Player", -1), 5);
    EXPECT_EQ(prefs().getInt("RankPVP_Player", -1), 129);
    EXPECT_FALSE(context.constance.IS_MODE_PVP);
    // A normal level again: its caption, its strip, its own line-up.
    EXPECT_EQ(text("Level_Txt"), "LEVEL 13");
    EXPECT_TRUE(shown(gm().ObjectProccessLevel));
    for (const eng::ObjectRef& o : gm().listObjectPVP) EXPECT_FALSE(shown(o)) << o->name();
    for (const eng::ObjectRef& e : gm().listAllEnemy) EXPECT_EQ(e->name().rfind("EnemyFar", 0), std::string::npos);
}

// Score and rank through real duels: every fifth win climbs one rank, never past 6;
// a lost duel changes nothing but clears the duel mode all the same.
TEST_F(DuelFightTest, DuelResultsMoveScoreAndRankOnlyOnWins) {
    const struct {
        const char* name;
        std::string board;
        int difficulty;
        int scoreBefore, rankBefore;
        int scoreAfter, rankAfter;
    } cases[] = {
        {"sixth win", strongBoard(), 1, 5, 129, 6, 129},
        {"tenth win at rank 7", strongBoard(), 0, 9, 7, 10, 6},
        {"fifteenth win at rank 6", strongBoard(), 0, 14, 6, 15, 6},
        {"a lost duel", "2,0,near,0", 0, 4, 130, 4, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setInt("ScorePVP_Player", c.scoreBefore);
        prefs().setInt("RankPVP_Player", c.rankBefore);
        prefs().setInt("CountLoseGame", 0);
        bootDuel(c.difficulty, c.board);
        fightAndContinue();
        EXPECT_EQ(prefs().getInt("ScorePVP_Player", -1), c.scoreAfter);
        EXPECT_EQ(prefs().getInt("RankPVP_Player", -1), c.rankAfter);
        EXPECT_EQ(prefs().getInt("level", -1), 12);
        EXPECT_EQ(prefs().getInt("CountLoseGame", -1), 0);
        EXPECT_FALSE(context.constance.IS_MODE_PVP);
        EXPECT_EQ(text("Level_Txt"), "LEVEL 13");
    }
}

}  // namespace
