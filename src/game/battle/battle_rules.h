#pragma once

#include <optional>

namespace game {

// Small rules of the fight, kept apart from the components that apply them.

// Melee units stop walking at this distance from their target: farther when a boss
// is involved, since a boss's body is bigger.
float meleeStopDistance(bool selfIsBoss, bool targetIsBoss);

// currentHp / maxHp for a health bar, held within 0..1 (0 for a unit without health).
float healthFraction(float currentHp, float maxHp);

// The background music stops at Fight except on boss levels (level index 4 or 14, or
// a level number that is a multiple of ten).
bool musicStopsAtFight(int levelIndex);

// The boss level index set at Fight in the normal mode for the player's recent
// record (rewarded hero videos and losses since the last win); empty where the boss
// keeps the level it was created with.
std::optional<int> bossLevelAtFight(int levelIndex, int videos, int losses);

enum class ResultPanel { Win, Lose, BonusLevel };

// The panel shown after the result. The saved level has not been advanced yet: a
// win on level number 4, 8, 12, ... of the normal mode offers the bonus level first.
ResultPanel resultPanelFor(bool lost, bool bonusScene, bool duel, int levelIndex);

}  // namespace game
