#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/game_types.h"
#include "game/levels/enemy_tuning.h"

namespace eng {
class Log;
}

namespace game {

// Per-level tables of one hero kind, as set on its ten templates.
struct HeroKindTuning {
    std::vector<float> hpNear;      // listHP_PlayerNearByLevel
    std::vector<float> hpFar;       // listHP_PlayerFarByLevel
    std::vector<float> damageNear;  // listDamageNear_PlayerByLevel (before the load-time halving)
    std::vector<float> damageFar;   // listDamageFar_PlayerByLevel
    std::vector<float> scale;       // listScalePlayerByLevel
    std::vector<float> coinGift;    // listCoinGift_PlayerByLevel
    std::vector<std::string> names;  // ten hero names, by level
};

// The game's data tables, read from assets/ at start-up.
struct Tuning {
    std::array<HeroKindTuning, 3> heroes;  // by TYPE_PLAYER
    // The bosses' tables by boss number; the file may leave them out (the built-in
    // ones of levels/enemy_tuning then stay).
    std::vector<EnemyUnitTables> bosses;
    std::vector<std::string> environmentNames;  // 5

    const HeroKindTuning& hero(TYPE_PLAYER kind) const { return heroes[static_cast<size_t>(kind)]; }

    // Reads assets/heroes.json; on a missing or bad file logs one line and returns
    // false, leaving every table as it was so the game still runs.
    bool load(const std::filesystem::path& assetsDir, eng::Log& log);
    static Tuning defaults();
};

}  // namespace game
