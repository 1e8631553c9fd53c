#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One group of a line-up row: how many units, their level index, and the kind
// letter as written ("f", "n", "p"; coin boxes ignore it).
struct LineUpGroup {
    int count = 0;
    int level = 0;
    std::string kind;
};

struct ParsedLineUp {
    std::vector<LineUpGroup> groups;    // in the order written
    std::vector<std::string> rejected;  // groups that could not be read, as written
};

// Splits a row at "|" and each group at ","; empty groups are skipped. A group
// needs `fieldsNeeded` fields (3 for enemy heroes, 2 for coin boxes) whose first
// two are whole numbers, else it is rejected.
ParsedLineUp parseLineUp(std::string_view row, int fieldsNeeded);

}  // namespace game
