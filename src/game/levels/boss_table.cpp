/*
 * Maps a level index to a boss number and boss level, fixed for seven indexes and partly drawn for
 * the rest.
 */
#include "game/levels/boss_table.h"

#include "engine/core/random.h"

namespace game {

BossChoice bossOnLoad(int levelIndex, bool firstLevel5Load, int itemBoss, eng::Random& random) {
    switch (levelIndex) {
        case 4:
            return {1, firstLevel5Load ? 4 : 2};
        case 9:
            return {0, 3};
        case 14:
            return {2, 3};
        case 19:
            return {0, 3};
        case 29:
            return {0, 3};
        case 39:
            return {1, 4};
        case 49:
            return {2, 5};
        default:
            // Only this branch uses random; the fixed levels leave its sequence untouched.
            return {itemBoss, random.rangeInt(2, 4)};
    }
}

}  // namespace game
