/*
 * Makes all random choices of one matchmaking in a single pass, without touching the screen or
 * saved values. The caller's pool shrinks as the leaderboard is filled, which keeps its entries
 * and the opponent distinct when the pool has no duplicates.
 */
#include "game/levels/duel_matchmaking.h"

#include <cassert>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"

namespace game {

namespace {

// Adding in 64 bits avoids signed overflow: 2147483600 + 190 gives 2147483647.
int saturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// A uniform index into a list of `size` entries (size > 0).
size_t drawIndex(eng::Random& random, size_t size) {
    return static_cast<size_t>(random.rangeInt(0, static_cast<int>(size) - 1));
}

}  // namespace

MatchmakingDraw drawMatchmaking(eng::Random& random, std::vector<std::string>& pool, int score, int rank) {
    assert(pool.size() >= kMinDuelNicknames && "the matchmaking needs six nicknames at least");
    MatchmakingDraw out;
    for (size_t row = 0; row < kLeaderboardRanges.size(); ++row) {
        // The name is drawn before the offset; swapping the two would change the result for the
        // same random sequence.
        const size_t pick = drawIndex(random, pool.size());
        const int offset = random.rangeInt(kLeaderboardRanges[row].min, kLeaderboardRanges[row].max);
        out.leaderboard.emplace_back(static_cast<int>(row) + 1, saturatingAdd(score, offset), pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    out.difficulty = random.rangeInt(kDuelHard, kDuelEasy);
    // For a player of rank 130, an easy opponent gets 120 to 124 and a hard one 140 to 149.
    const ScoreRange rankOffset = out.difficulty == kDuelEasy ? kEasyRankOffset : kHardRankOffset;
    out.opponentRank = saturatingAdd(rank, random.rangeInt(rankOffset.min, rankOffset.max));
    out.timerFindSuccess = random.rangeFloat(kFindSuccessMin, kFindSuccessMax);
    out.opponentName = pool[drawIndex(random, pool.size())];
    return out;
}

}  // namespace game
