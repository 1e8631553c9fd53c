#include <algorithm>
#include <set>

#include "game/board/item_grid_control.h"
#include "game/support/bonus_scene_fixture.h"

namespace {

// The bonus scene's start-up: the preset line-up instead of the saved board, the
// boss, the hint, and the scene's own look.
using BonusScene = BonusSceneTest;

TEST_F(BonusScene, FirstBonusScenePlaysTheFivePresetWarriorsAgainstALevelOneBoss) {
    enterBonus();
    EXPECT_TRUE(gm().isBonusLevel);
    EXPECT_EQ(prefs().getInt("lvBonus", 0), 1);
    EXPECT_EQ(heroes(),
              (std::vector<std::string>{"0,0 near 0", "1,0 near 0", "2,0 near 0", "3,0 near 0", "4,0 near 0"}));
    for (const eng::ObjectRef& h : gm().listAllPlayer) EXPECT_EQ(levelLabel(h), "1");

    ASSERT_EQ(gm().listAllEnemy.size(), 1u);
    const eng::ObjectRef boss = gm().listAllEnemy.front();
    EXPECT_EQ(boss, gm().boss);
    EXPECT_TRUE(unit(boss).isBoss);
    EXPECT_EQ(unit(boss).indexLevel, 1);
    EXPECT_EQ(levelLabel(boss), "2");

    EXPECT_TRUE(shown("Tutorial_BonusLv"));
    // The earnings of the level before stay for the bonus result to pay, and the
    // saved board is left as it was.
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, kEarnedBefore);
    EXPECT_EQ(prefs().getString("ListContainerPlayer", ""), kSavedBoard);
}

// No recruiting, no Fight button, no level strip: their presses would save the
// preset heroes over the player's board or start the fight before the chain.
TEST_F(BonusScene, TheBoardHasTheBonusLookAndNoShop) {
    prefs().setInt("indexImgMap", 2);
    enterBonus();
    for (const char* name :
         {"PressCreatePlayerNear", "PressCreatePlayerFar", "PressCreatePhep", "PressFight", "ObjectProccessLevel"}) {
        EXPECT_FALSE(shown(name)) << name;
    }
    int cells = 0;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) {
            eng::ObjectRef cell = gm().cellAt(c, r);
            ASSERT_TRUE(cell);
            auto* grid = cell->getComponent<game::ItemGridControl>();
            ASSERT_NE(grid, nullptr);
            for (const eng::ObjectRef& l : grid->listLineChild) EXPECT_FALSE(l->activeSelf());
            // The environment's ground is not applied here.
            EXPECT_EQ(grid->GroundMaterial->getComponent<eng::MeshRenderer>()->material, grid->listGroundMaterial[0]);
            EXPECT_NE(grid->listGroundMaterial[0], "ground_2");
            ++cells;
        }
    }
    EXPECT_EQ(cells, 15);
}

struct HintCase {
    int bonusScenesBefore;
    int hintDone;
    bool shown;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << "lvBonus " << c.bonusScenesBefore << ", TutorialBonusLv " << c.hintDone;
}

class BonusHint : public BonusSceneTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(BonusHint, TheHintShowsOnTheFirstBonusSceneUntilItsChainIsMade) {
    prefs().setInt("lvBonus", GetParam().bonusScenesBefore);
    prefs().setInt("TutorialBonusLv", GetParam().hintDone);
    enterBonus();
    EXPECT_EQ(shown("Tutorial_BonusLv"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusHint,
                         ::testing::Values(HintCase{0, 0, true}, HintCase{0, 1, false}, HintCase{1, 0, false},
                                           HintCase{4, 1, false}));

// A line-up as a sorted list of its cells, with the boss's level.
struct LineUp {
    std::vector<std::string> cells;
    int bossLevel = -1;
    bool operator<(const LineUp& o) const { return std::tie(cells, bossLevel) < std::tie(o.cells, o.bossLevel); }
    bool operator==(const LineUp& o) const = default;
};

class BonusPresets : public BonusSceneTest {
protected:
    LineUp lineUp() {
        LineUp out;
        for (const std::string& h : heroes()) {
            EXPECT_EQ(h.substr(h.find(' ')), " near 0");
            out.cells.push_back(h.substr(0, h.find(' ')));
        }
        std::sort(out.cells.begin(), out.cells.end());
        if (gm().listAllEnemy.size() == 1) out.bossLevel = unit(gm().listAllEnemy.front()).indexLevel;
        return out;
    }
};

// The first ten bonus scenes play the ten patterns in order; every later one
// draws one of them at random.
TEST_F(BonusPresets, TheFirstTenFollowInOrderAndLaterOnesDrawOneAtRandom) {
    enterBonus();
    std::vector<LineUp> inOrder{lineUp()};
    for (int k = 1; k < 10; ++k) {
        loadBonusNow();
        inOrder.push_back(lineUp());
    }
    EXPECT_EQ(prefs().getInt("lvBonus", 0), 10);
    std::vector<size_t> sizes;
    std::vector<int> bossLevels;
    for (const LineUp& l : inOrder) {
        sizes.push_back(l.cells.size());
        bossLevels.push_back(l.bossLevel);
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{5, 7, 7, 9, 7, 7, 10, 10, 10, 9}));
    EXPECT_EQ(bossLevels, (std::vector<int>{1, 3, 3, 4, 4, 4, 4, 5, 4, 5}));
    const std::set<LineUp> known(inOrder.begin(), inOrder.end());
    EXPECT_EQ(known.size(), 10u);

    std::set<LineUp> drawn;
    for (int k = 0; k < 12; ++k) {
        loadBonusNow();
        const LineUp l = lineUp();
        EXPECT_TRUE(known.count(l) == 1) << "scene " << 11 + k << " is not one of the ten patterns";
        drawn.insert(l);
    }
    EXPECT_GE(drawn.size(), 2u);
    EXPECT_EQ(prefs().getInt("lvBonus", 0), 22);

    // The draw goes through the engine's seeded generator.
    engine->random().reseed(77);
    loadBonusNow();
    const LineUp first = lineUp();
    engine->random().reseed(77);
    loadBonusNow();
    EXPECT_EQ(lineUp(), first);
}

TEST_F(BonusPresets, ANegativeSavedCountIsLoggedAndDrawsARandomPattern) {
    prefs().setInt("lvBonus", -3);
    enterBonus();
    EXPECT_TRUE(log.capturedContains("saved lvBonus -3 is negative", eng::LogLevel::Error));
    EXPECT_EQ(prefs().getInt("lvBonus", 0), -2);
    EXPECT_GE(lineUp().cells.size(), 5u);
    EXPECT_FALSE(shown("Tutorial_BonusLv"));
}

}  // namespace
