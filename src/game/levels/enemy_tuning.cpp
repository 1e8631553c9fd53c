#include "game/levels/enemy_tuning.h"

#include <cmath>

namespace game {

namespace {

constexpr int kLevels = 10;

// Coins per hit by the striker's level: twice what a hit on an enemy hero pays.
const std::vector<float> kDoubleGift = {4, 6, 10, 16, 24, 36, 54, 80, 120, 180};

// first * ratio^level for levels 0..9, rounded to whole numbers.
std::vector<float> growth(float atLevel, int level, float ratio) {
    std::vector<float> out;
    for (int l = 0; l < kLevels; ++l)
        out.push_back(std::round(atLevel * std::pow(ratio, static_cast<float>(l - level))));
    return out;
}

// What a projectile takes off, by the shooter's level: the same as for heroes, so
// archers and mages hurt every target alike.
std::vector<float> projectileDamage() { return growth(30.0f, 0, 2.2f); }

// Health grows by `hpRatio` per level and the strike by 1.5, both pinned at one level.
EnemyUnitTables bossTables(float hpAt, int pinnedLevel, float hpRatio, float strikeAt) {
    EnemyUnitTables t;
    t.hpNear = t.hpFar = growth(hpAt, pinnedLevel, hpRatio);
    t.damageNear = growth(2.0f * strikeAt, pinnedLevel, 1.5f);
    t.damageFar = projectileDamage();
    t.scale = std::vector<float>(kLevels, 1.0f);
    t.coinGift = kDoubleGift;
    return t;
}

}  // namespace

const std::vector<EnemyUnitTables>& bossTuning() {
    // Each boss is pinned where it matters most: health and strike at one level
    // index, the other levels following from there.
    static const std::vector<EnemyUnitTables> bosses = {
        bossTables(6000.0f, 4, 1.6f, 150.0f),   // 0 Ogre, 1.2 s swing: level 10 at level index 4
        bossTables(3000.0f, 4, 1.8f, 100.0f),   // 1 Golem, 1.4 s swing: level 5 at level index 4 (2 on retries)
        bossTables(14000.0f, 6, 1.6f, 300.0f),  // 2 Demon, 1.0 s swing: level 15 at level index 6
    };
    return bosses;
}

const EnemyUnitTables& coinBoxTuning() {
    static const EnemyUnitTables box = [] {
        EnemyUnitTables t;
        t.hpNear = t.hpFar = growth(150.0f, 0, 2.2f);
        t.damageNear = std::vector<float>(kLevels, 0.0f);  // boxes never strike
        t.damageFar = projectileDamage();
        t.scale = {1.0f, 1.06f, 1.12f, 1.18f, 1.24f, 1.3f, 1.36f, 1.42f, 1.48f, 1.54f};
        t.coinGift = kDoubleGift;
        return t;
    }();
    return box;
}

}  // namespace game
