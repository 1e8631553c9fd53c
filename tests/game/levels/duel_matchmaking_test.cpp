/*
 * Tests the matchmaking draw directly, without a scene, by repeating it over many seeds. Each draw
 * gets a seeded generator, a pool of names, and the player's score and rank. The draw removes the
 * leaderboard names from the pool it is given, so each call here starts from a full one. Most
 * ranges are checked by collecting the lowest and highest value seen and comparing both with the
 * exact limits.
 */
#include "game/levels/duel_matchmaking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/levels/duel_nicknames.h"

namespace {

using game::drawMatchmaking;
using game::MatchmakingDraw;

// Returns by value, so the caller owns a vector that the draw may shorten.
std::vector<std::string> pool() { return game::fallbackNicknames(); }

// Starts inverted so that the first value sets both ends: adding 200 and then 197 leaves 197 and
// 200. With no values added it stays inverted and fails the comparisons.
struct Bounds {
    int min = INT_MAX;
    int max = INT_MIN;
    void add(int v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

// Over many seeds, each row's score spans exactly the player's score plus the
// row's range: both ends are reached and nothing falls outside.
TEST(DuelMatchmakingTest, LeaderboardScoresFollowThePlayersScoreRowByRow) {
    // Limits for a score of 7. Row 1 adds 190 to 219, giving 197 to 226, and row 5 adds 4 to 19,
    // giving 11 to 26.
    const int expected[5][2] = {{197, 226}, {167, 186}, {107, 156}, {37, 86}, {11, 26}};
    Bounds rows[5];
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        eng::Random random(seed);
        std::vector<std::string> names = pool();
        const MatchmakingDraw d = drawMatchmaking(random, names, 7, 130);
        ASSERT_EQ(d.leaderboard.size(), 5u);
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(d.leaderboard[k].indexRank, static_cast<int>(k) + 1);
            rows[k].add(d.leaderboard[k].score);
        }
    }
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        EXPECT_EQ(rows[k].min, expected[k][0]);
        EXPECT_EQ(rows[k].max, expected[k][1]);
    }
}

// The five names are distinct pool names taken out of the pool; the opponent is one
// of the names left, and stays in the pool.
TEST(DuelMatchmakingTest, TheOpponentIsNeverOnTheLeaderboard) {
    const std::vector<std::string> all = pool();
    std::set<std::string> opponents;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random random(seed);
        std::vector<std::string> names = all;
        const MatchmakingDraw d = drawMatchmaking(random, names, 0, 130);
        std::set<std::string> board;
        for (const game::EntityRank& row : d.leaderboard) {
            EXPECT_NE(std::find(all.begin(), all.end(), row.name), all.end());
            EXPECT_EQ(std::find(names.begin(), names.end(), row.name), names.end()) << "still in the pool";
            board.insert(row.name);
        }
        // Duplicates collapse in the set, so a size of five means five different names.
        EXPECT_EQ(board.size(), 5u);
        EXPECT_EQ(board.count(d.opponentName), 0u);
        // Exactly five names are gone, which shows that the opponent's was not removed.
        EXPECT_EQ(names.size(), all.size() - 5);
        EXPECT_NE(std::find(names.begin(), names.end(), d.opponentName), names.end());
        opponents.insert(d.opponentName);
    }
    // Depends on 500 seeds being enough to reach the whole pool, so a much longer name list may
    // need more of them.
    EXPECT_EQ(opponents.size(), all.size()) << "every nickname can be drawn as the opponent";
}

TEST(DuelMatchmakingTest, OpponentRankFollowsTheDifficulty) {
    Bounds easy, hard;
    Bounds timer;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        eng::Random random(seed);
        std::vector<std::string> names = pool();
        const MatchmakingDraw d = drawMatchmaking(random, names, 3, 130);
        // The next line counts anything that is not easy as hard, so an unknown difficulty has to
        // stop the test first.
        ASSERT_TRUE(d.difficulty == game::kDuelEasy || d.difficulty == game::kDuelHard);
        (d.difficulty == game::kDuelEasy ? easy : hard).add(d.opponentRank);
        EXPECT_GE(d.timerFindSuccess, 3.0f);
        EXPECT_LE(d.timerFindSuccess, 4.0f);
    }
    // From rank 130, an easy opponent is 6 to 10 lower in number and a hard one 10 to 19 higher.
    EXPECT_EQ(easy.min, 120);
    EXPECT_EQ(easy.max, 124);
    EXPECT_EQ(hard.min, 140);
    EXPECT_EQ(hard.max, 149);
}

// Saved values at the int limits do not overflow (the sanitizer build checks it).
TEST(DuelMatchmakingTest, ExtremeSavedScoreAndRankSaturate) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        eng::Random random(seed);
        std::vector<std::string> names = pool();
        const MatchmakingDraw top = drawMatchmaking(random, names, INT_MAX, INT_MIN);
        for (const game::EntityRank& row : top.leaderboard) EXPECT_EQ(row.score, INT_MAX);
        // Only an easy draw lowers the rank number and so meets INT_MIN; a hard one moves away
        // from that limit. The second draw mirrors this at INT_MAX.
        if (top.difficulty == game::kDuelEasy) {
            EXPECT_EQ(top.opponentRank, INT_MIN);
        }
        std::vector<std::string> more = pool();
        const MatchmakingDraw bottom = drawMatchmaking(random, more, INT_MIN, INT_MAX);
        if (bottom.difficulty == game::kDuelHard) {
            EXPECT_EQ(bottom.opponentRank, INT_MAX);
        }
    }
}

}  // namespace
