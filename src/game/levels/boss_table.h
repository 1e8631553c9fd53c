#pragma once

namespace eng {
class Random;
}

namespace game {

// The boss of a boss level: its number in listBoss and its level index.
struct BossChoice {
    int bossNumber = 0;
    int levelIndex = 0;
    bool operator==(const BossChoice&) const = default;
};

// The boss as a boss level loads (Fight may re-level it: bossLevelAtFight in
// battle/battle_rules.h). `firstLevel5Load`: this load raised the level-5
// count to 1. `itemBoss`: the saved "IndexBossItemMap", the boss of every tenth
// level from level 60 on, whose level index is drawn from 2 to 4.
BossChoice bossOnLoad(int levelIndex, bool firstLevel5Load, int itemBoss, eng::Random& random);

}  // namespace game
