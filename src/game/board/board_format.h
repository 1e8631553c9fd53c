#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_types.h"

namespace game {

// The saved board: records "column,row,kind,level" joined with "_", the kind by
// its word (hero_kinds.h). Level lists: level indexes joined with ",".
std::string composeBoard(const std::vector<EntityInfoPlayer>& records);

struct ParsedBoard {
    std::vector<EntityInfoPlayer> records;
    std::vector<std::string> rejected;  // a reason for every record dropped
};
// Keeps every well-formed record on the board in text order and drops the rest:
// missing or non-numeric fields, a column, row or level out of range, and a second
// record for a cell already taken. A word that names no kind reads as melee.
ParsedBoard parseBoard(std::string_view text);

struct ParsedLevels {
    std::vector<int> levels;
    std::vector<std::string> rejected;
};
// Level indexes 0..9 in text order; bad or repeated entries are dropped.
ParsedLevels parseLevelList(std::string_view text);
std::string composeLevelList(const std::vector<int>& levels);

}  // namespace game
