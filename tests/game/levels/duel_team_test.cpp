/*
 * Draws duel teams from many seeded generators and checks their make-up for the easy and the hard
 * strength. The parameterised test walks each team unit by unit and gathers archer counts, melee
 * counts and levels in sets, whose ends and sizes then show that a range is both kept and fully
 * used. A second test does the same for whole team sizes. The seeds are fixed, so a failing one,
 * named in the trace, can be run again.
 */
#include "game/levels/duel_team.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random.h"

namespace {

using game::DuelUnit;
using game::TYPE_PLAYER;

// The bounds are inclusive, and levels start at 0. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct TeamCase {
    const char* name;
    bool easy;
    int minArchers, maxArchers;
    int minMelee, maxMelee;
    int maxLevel;
};

class DuelTeamTest : public ::testing::TestWithParam<TeamCase> {};

// Archers first, then melee heroes, on consecutive markers from 0, numbered within
// their kind; every count and every level of the range turns up over many seeds.
TEST_P(DuelTeamTest, TeamsStayWithinTheirStrength) {
    const TeamCase& c = GetParam();
    std::set<int> archerCounts, meleeCounts, levels;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        const std::vector<DuelUnit> team = game::drawDuelTeam(random, c.easy);
        int archers = 0, melee = 0;
        for (size_t i = 0; i < team.size(); ++i) {
            const DuelUnit& u = team[i];
            EXPECT_EQ(u.marker, static_cast<int>(i));
            const bool archer = u.kind == TYPE_PLAYER::ATK_FAR;
            // Stops the test here, since the else branch below would count a unit of any other
            // kind as melee.
            ASSERT_TRUE(archer || u.kind == TYPE_PLAYER::ATK_NEAR);
            if (archer) {
                EXPECT_EQ(melee, 0) << "an archer after a melee hero";
                // The expected number is the count before this unit: the first archer must have j
                // 0, the second 1. Melee heroes count from 0 again, while the marker runs on.
                EXPECT_EQ(u.j, archers++);
            } else {
                EXPECT_EQ(u.j, melee++);
            }
            EXPECT_GE(u.level, 0);
            EXPECT_LE(u.level, c.maxLevel);
            levels.insert(u.level);
        }
        archerCounts.insert(archers);
        meleeCounts.insert(melee);
    }
    // A std::set is sorted, so its first element is the smallest count seen and its last the
    // largest.
    EXPECT_EQ(*archerCounts.begin(), c.minArchers);
    EXPECT_EQ(*archerCounts.rbegin(), c.maxArchers);
    // With both ends fixed, the size rules out gaps: 2 to 4 archers need three different counts.
    EXPECT_EQ(archerCounts.size(), static_cast<size_t>(c.maxArchers - c.minArchers + 1));
    EXPECT_EQ(*meleeCounts.begin(), c.minMelee);
    EXPECT_EQ(*meleeCounts.rbegin(), c.maxMelee);
    EXPECT_EQ(meleeCounts.size(), static_cast<size_t>(c.maxMelee - c.minMelee + 1));
    EXPECT_EQ(levels.size(), static_cast<size_t>(c.maxLevel + 1));
}

// The ranges add up to the sizes tested below: 1+1 to 1+2 for easy, 2+2 to 4+5 for hard.
INSTANTIATE_TEST_SUITE_P(Strengths, DuelTeamTest,
                         ::testing::Values(TeamCase{"Easy", true, 1, 1, 1, 2, 2},
                                           TeamCase{"Hard", false, 2, 4, 2, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole teams: easy has 2 or 3 units, hard 4 to 9 on markers 0 to 8.
TEST(DuelTeamSizeTest, EasyTeamsHaveTwoOrThreeUnitsHardOnesFourToNine) {
    std::set<size_t> easySizes, hardSizes;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        eng::Random random(seed);
        // Both draws use one generator, so the hard team depends on what the easy draw consumed;
        // swapping the lines changes the teams a seed gives.
        easySizes.insert(game::drawDuelTeam(random, true).size());
        hardSizes.insert(game::drawDuelTeam(random, false).size());
    }
    EXPECT_EQ(easySizes, (std::set<size_t>{2, 3}));
    EXPECT_EQ(hardSizes, (std::set<size_t>{4, 5, 6, 7, 8, 9}));
}

}  // namespace
