#pragma once

#include <array>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace game {

// One row of the matchmaking screen's leaderboard.
struct EntityRank {
    int indexRank = 0;  // 1 to 5, top row first
    int score = 0;
    std::string name;

    EntityRank() = default;
    EntityRank(int indexRank_, int score_, std::string name_)
        : indexRank(indexRank_), score(score_), name(std::move(name_)) {}
    bool operator==(const EntityRank&) const = default;
};

// What each leaderboard row adds to the player's own score, both ends included.
struct ScoreRange {
    int min = 0;
    int max = 0;
};
inline constexpr std::array<ScoreRange, 5> kLeaderboardRanges = {
    ScoreRange{190, 219}, ScoreRange{160, 179}, ScoreRange{100, 149}, ScoreRange{30, 79}, ScoreRange{4, 19}};

// The opponent's rank is the player's plus an offset: better (smaller) for an easy
// team, worse for a hard one.
inline constexpr ScoreRange kEasyRankOffset{-10, -6};
inline constexpr ScoreRange kHardRankOffset{10, 19};
inline constexpr float kFindSuccessMin = 3.0f;  // seconds until the opponent is announced
inline constexpr float kFindSuccessMax = 4.0f;

inline constexpr int kDuelEasy = 1;  // values of ResultDoKhoPvP
inline constexpr int kDuelHard = 0;

// One matchmaking: the leaderboard, the difficulty, the opponent's rank, when the
// opponent is announced, and who it is.
struct MatchmakingDraw {
    std::vector<EntityRank> leaderboard;  // rows 1 to 5
    int difficulty = kDuelHard;
    int opponentRank = 0;
    float timerFindSuccess = kFindSuccessMax;
    std::string opponentName;
};

// The fewest nicknames a matchmaking needs: five leaderboard rows and an opponent.
inline constexpr size_t kMinDuelNicknames = kLeaderboardRanges.size() + 1;

// Draws one matchmaking for score `score` and rank `rank`, in this order: for each
// row a nickname (taken out of `pool`) and a score offset; the difficulty (0 or 1);
// the opponent's rank offset; the announce delay; the opponent's name, drawn from
// what is left of the pool (so never a leaderboard name) and left in it. Sums
// saturate at the int limits. `pool` must hold at least kMinDuelNicknames names.
MatchmakingDraw drawMatchmaking(eng::Random& random, std::vector<std::string>& pool, int score, int rank);

}  // namespace game
