#pragma once

#include <vector>

#include "game/core/game_types.h"

namespace eng {
class Random;
}

namespace game {

// One enemy unit of a duel team: its kind, its level index, the spawn marker it
// stands on, and its number within its kind (it is named "EnemyFar"/"EnemyNear" + j).
struct DuelUnit {
    TYPE_PLAYER kind = TYPE_PLAYER::ATK_FAR;
    int level = 0;
    int marker = 0;
    int j = 0;
    bool operator==(const DuelUnit&) const = default;
};

// The random enemy team of a duel, archers first on markers 0, 1, ..., then the
// melee heroes on the markers that follow. Easy: one archer and one or two melee
// heroes of level index 0 to 2. Hard: two to four archers and two to five melee
// heroes of level index 0 to 5. Each count is drawn before the levels of its kind.
std::vector<DuelUnit> drawDuelTeam(eng::Random& random, bool easy);

}  // namespace game
