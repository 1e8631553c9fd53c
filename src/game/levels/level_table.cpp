/*
 * Decides what a level holds from its index alone and keeps the line-up text for the first 50
 * levels. LoadMapLevel calls levelKind first and reads a row only for a normal level, passing it
 * to spawnLineUp.
 */
#include "game/levels/level_table.h"

#include <cstdint>

namespace game {

LevelKind levelKind(int levelIndex) {
    // Without this guard, index -1 would give number 0, which passes the tenth-level test and
    // reads as a boss.
    if (levelIndex < 0) return LevelKind::Normal;
    const int64_t number = static_cast<int64_t>(levelIndex) + 1;  // no overflow at the top of the range
    // Boss indexes end in 9, or are 4 and 14, while coin-box indexes end in 3 or 8, so the two
    // tests cannot both match. Index 29 is number 30, a boss.
    if (number % 10 == 0 || levelIndex == 4 || levelIndex == 14) return LevelKind::Boss;
    // Index 18 gives 15 % 5 = 0, coin boxes; index 17 gives 14 % 5 = 4, a normal level.
    if ((levelIndex - 3) % 5 == 0 && levelIndex >= 3) return LevelKind::CoinBox;
    return LevelKind::Normal;
}

// The rows are built once, on the first call, and the returned reference stays valid for later
// callers.
const std::vector<std::string>& builtInLineUps() {
    // A row's position is its level index, so inserting or removing one shifts every later level.
    // Group order is marker order: row 11 puts two archers of level index 2 on markers 0 and 1,
    // two of level index 3 on markers 2 and 3, and one melee hero of level index 2 on marker 4.
    static const std::vector<std::string> rows = {
        "1,0,n",                          // 0
        "1,0,f|2,0,n",                    // 1
        "1,1,f|2,0,n",                    // 2
        "1,2,f|1,1,n",                    // 3 coin boxes
        "1,2,f|3,1,n",                    // 4 boss
        "1,2,f|2,1,f|1,2,n",              // 5
        "1,2,f|2,1,n|2,2,n",              // 6
        "2,1,f|2,1,n|1,3,n",              // 7
        "1,2,f|1,2,f|1,1,n",              // 8 coin boxes
        "1,3,f|1,3,f|3,2,n|2,3,n",        // 9 boss
        "1,0,f|1,2,f|1,2,n|1,2,f",        // 10
        "2,2,f|2,3,f|1,2,n",              // 11
        "1,3,f|2,2,n|1,3,n|2,1,f",        // 12
        "2,1,f|2,1,n",                    // 13 coin boxes
        "1,3,f|2,1,f|1,2,n|1,3,f",        // 14 boss
        "1,2,f|1,4,f|1,1,n|2,1,f",        // 15
        "2,2,f|1,1,f|2,2,f|1,3,n",        // 16
        "1,4,n|2,1,f|1,1,n",              // 17
        "1,2,f|1,3,f|1,3,n",              // 18 coin boxes
        "2,4,f|1,3,f|1,4,f|3,2,n|2,4,n",  // 19 boss
        "1,4,f|1,3,f|3,1,f|2,2,n",        // 20
        "1,3,f|1,3,f|3,1,n|1,4,n",        // 21
        "1,4,f|1,2,f|1,4,n|2,1,n",        // 22
        "2,2,f|1,2,f|1,1,f|1,1,n",        // 23 coin boxes
        "1,3,f|1,3,f|2,2,n|1,4,n|1,3,n",  // 24
        "2,3,f|1,2,f|2,1,n|2,2,n",        // 25
        "1,2,n|3,2,f|2,3,n",              // 26
        "2,3,f|1,2,f|1,2,n|1,3,n",        // 27
        "2,2,f|1,2,n|1,3,n",              // 28 coin boxes
        "3,5,f|2,4,n|1,5,n|1,6,n",        // 29 boss
        "1,4,f|1,3,f|2,2,n|1,4,n",        // 30
        "3,2,f|1,4,f|1,4,n",              // 31
        "1,4,f|2,3,f|1,4,n|1,2,n",        // 32
        "2,2,n|3,2,f|2,2,f",              // 33 coin boxes
        "1,5,n|1,3,f|1,3,f|2,2,f",        // 34
        "1,4,f|2,3,f|2,2,f|2,3,n",        // 35
        "3,4,n|2,3,n|2,2,n",              // 36
        "3,3,f|2,2,f|2,2,n",              // 37
        "2,3,f|2,2,n|1,2,f|1,3,n",        // 38 coin boxes
        "2,5,n|1,4,f|1,4,n|1,4,f",        // 39 boss
        "1,4,n|2,3,f|2,3,n",              // 40
        "1,4,f|2,3,n|2,2,f",              // 41
        "1,4,f|3,3,n|1,3,n",              // 42
        "2,2,f|2,2,n|2,1,f",              // 43 coin boxes
        "1,4,f|3,2,n|1,4,n",              // 44
        "1,4,n|1,2,n|2,3,n",              // 45
        "3,3,f|2,4,n",                    // 46
        "3,3,f|3,3,n|1,4,n",              // 47
        "2,2,f|1,3,n|2,2,n",              // 48 coin boxes
        "1,6,n",                          // 49 boss
    };
    return rows;
}

}  // namespace game
