#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/levels/enemy_spawn.h"
#include "game/levels/line_up.h"

namespace game {

namespace {

// One box on marker k; false once the markers have run out.
bool placeBox(GameManager& gm, int k, int level) {
    const std::string name = "BoxFarm" + std::to_string(k);
    const std::optional<glm::vec3> at = markerPoint(gm, k, kCoinBoxHeight, name);
    if (!at) return false;
    // Coin boxes side with the enemies through isBoxCoin on their template, not isEnemy.
    placeEnemyUnit(gm, gm.ObjectBoxCoinFarm, *at, name, TYPE_PLAYER::ATK_NEAR, level, false);
    return true;
}

}  // namespace

void GameManager::CreateBoxCoin_Farm(int levelIndex) {
    if (levelIndex >= 0 && levelIndex < static_cast<int>(listMapLv.size())) {
        const ParsedLineUp lineUp = parseLineUp(listMapLv[static_cast<size_t>(levelIndex)], 2);
        for (const std::string& bad : lineUp.rejected) {
            engine().log().error("level " + std::to_string(levelIndex) + ": unreadable coin-box group \"" + bad +
                                 "\"; it is skipped");
        }
        int k = 0;
        for (const LineUpGroup& group : lineUp.groups) {
            for (int u = 0; u < group.count; ++u, ++k) {
                if (!placeBox(*this, k, group.level)) return;  // no more markers: the rest cannot stand anywhere
            }
        }
        return;
    }
    const int count = engine().random().rangeInt(2, 4);
    for (int k = 0; k < count; ++k) {
        if (!placeBox(*this, k, engine().random().rangeInt(0, 3))) return;
    }
}

}  // namespace game
