/*
 * Draws the enemy team of a duel from one of two tables, archers before melee units, with counts
 * and levels inclusive of their limits.
 */
#include "game/levels/duel_team.h"

#include "engine/core/random.h"

namespace game {

namespace {

struct KindDraw {
    TYPE_PLAYER kind;
    int minCount, maxCount;
    int maxLevel;
};

constexpr KindDraw kEasy[] = {{TYPE_PLAYER::ATK_FAR, 1, 1, 2}, {TYPE_PLAYER::ATK_NEAR, 1, 2, 2}};
constexpr KindDraw kHard[] = {{TYPE_PLAYER::ATK_FAR, 2, 4, 5}, {TYPE_PLAYER::ATK_NEAR, 2, 5, 5}};

}  // namespace

std::vector<DuelUnit> drawDuelTeam(eng::Random& random, bool easy) {
    std::vector<DuelUnit> team;
    int marker = 0;
    for (const KindDraw& k : easy ? kEasy : kHard) {
        // A fixed count of one is not drawn.
        const int count = k.minCount == k.maxCount ? k.minCount : random.rangeInt(k.minCount, k.maxCount);
        // Markers run on across both kinds while j restarts: three archers and two melee units get
        // markers 0 to 4, but j 0, 1, 2, 0, 1.
        for (int j = 0; j < count; ++j) team.push_back({k.kind, random.rangeInt(0, k.maxLevel), marker++, j});
    }
    return team;
}

}  // namespace game
