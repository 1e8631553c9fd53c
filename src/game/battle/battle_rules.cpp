/*
 * Stateless rules that turn health figures, a level index or the player's record into one fight
 * decision each.
 */
#include "game/battle/battle_rules.h"

namespace game {

float meleeStopDistance(bool selfIsBoss, bool targetIsBoss) { return selfIsBoss || targetIsBoss ? 1.2f : 0.9f; }

float healthFraction(float currentHp, float maxHp) {
    // The negated comparison also catches a NaN maximum, which would slip past maxHp <= 0.
    if (!(maxHp > 0.0f)) return 0.0f;
    const float f = currentHp / maxHp;
    if (!(f > 0.0f)) return 0.0f;  // NaN reads as empty too
    return f < 1.0f ? f : 1.0f;
}

bool musicStopsAtFight(int levelIndex) { return levelIndex != 4 && levelIndex != 14 && (levelIndex + 1) % 10 != 0; }

std::optional<int> bossLevelAtFight(int levelIndex, int videos, int losses) {
    switch (levelIndex) {
        case 9:
            return videos > 5 || losses >= 2 ? 2 : 4;
        case 14:
            return videos > 4 || losses >= 2 ? 2 : 6;
        case 19:
            return videos > 5 || losses >= 3 ? 2 : 7;
        default:
            return std::nullopt;
    }
}

ResultPanel resultPanelFor(bool lost, bool bonusScene, bool duel, int levelIndex) {
    if (lost) return ResultPanel::Lose;
    if (bonusScene || duel) return ResultPanel::Win;
    const int n = levelIndex + 1;
    // Index 3 is level number 4 and offers the bonus level; index -1 gives n = 0, which n >= 4
    // keeps out although 0 % 4 is 0.
    return n >= 4 && n % 4 == 0 ? ResultPanel::BonusLevel : ResultPanel::Win;
}

}  // namespace game
