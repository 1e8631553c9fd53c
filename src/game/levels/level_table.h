#pragma once

#include <string>
#include <vector>

namespace game {

// What a level holds, decided from its level index (0 = the first level).
enum class LevelKind { Normal, Boss, CoinBox };

// Boss on every tenth level and on levels 5 and 15; coin boxes on levels 4, 9,
// 14, 19, ...; a normal line-up otherwise. Negative indexes are not levels and
// read as normal.
LevelKind levelKind(int levelIndex);

// The 50 built-in line-ups, one per level index 0 to 49: groups "count,level,kind"
// joined by "|" (kind "f" archer, "n" melee, "p" mage). Rows at boss levels are
// kept but never read; coin-box levels read only the count and the level.
const std::vector<std::string>& builtInLineUps();

}  // namespace game
