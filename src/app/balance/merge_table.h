#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "app/command_line.h"

namespace app::balance {

// Win rates of one side of a match-up over every placement on the board.
struct MatchUp {
    int fights = 0;
    int wins = 0;  // of the side the table is about
    double rate() const { return fights > 0 ? static_cast<double>(wins) / fights : 0.0; }
};

struct MergeTable {
    // [kind][n]: one hero of level n + 1 against two of level n (level indexes 0..8).
    std::array<std::array<MatchUp, 9>, 3> merged;
    // [level][a][b]: one hero of kind a against one of kind b at the same level.
    std::array<std::array<std::array<MatchUp, 3>, 3>, 10> kinds;
};

// The designer's rule: a merged hero beats the two it replaced clearly.
inline constexpr double kMergeRuleRate = 0.6;

// Fights every match-up both ways round: the side in question on each cell (or each
// pair of cells) of the player's board against the other on the enemy's first spawn
// markers, and the other way about. A fight that lasts past its time limit counts as
// no win. `jobs` game instances at once; the result does not depend on it.
MergeTable fightMergeTable(const AppOptions& options, int jobs);

// The two tables, as the balance command prints them (Markdown).
void printMergeTable(const MergeTable& table, std::ostream& out);

}  // namespace app::balance
