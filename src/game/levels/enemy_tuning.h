#pragma once

#include <vector>

namespace game {

// The per-level tables of an enemy-side template (as on PlayerController), one
// entry per level index 0 to 9. Damage tables hold twice what one hit deals: a
// unit halves them once when it is loaded. Numbers and reasoning: enemy_tuning.md.
struct EnemyUnitTables {
    std::vector<float> hpNear;      // own health by own level
    std::vector<float> hpFar;       // unused by melee-kind units, kept equal to hpNear
    std::vector<float> damageNear;  // dealt per strike, by own level
    std::vector<float> damageFar;   // taken per projectile, by the shooter's level
    std::vector<float> scale;       // by own level (bosses are never rescaled)
    std::vector<float> coinGift;    // paid per hit, by the striker's level
};

// The built-in bosses' tables by boss number (listBoss order), for a data file that
// leaves them out (assets/heroes.json has its own). Their swing lengths, one strike
// per swing, are in assets/animation/bosses.json.
const std::vector<EnemyUnitTables>& bossTuning();
// The coin box.
const EnemyUnitTables& coinBoxTuning();

}  // namespace game
