/*
 * Places a boss at a fixed spot from a template in listBoss, and re-levels the standing one later.
 * Both methods share the boss reference: creation sets it, and reloading does nothing unless it
 * resolves to an object with a PlayerController.
 */
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"
#include "game/levels/enemy_spawn.h"

namespace game {

namespace {

const glm::vec3 kBossPosition{0.0f, 0.82f, 2.62f};

}  // namespace

void GameManager::CreateBossByIndex(int indexBoss, int indexLevel) {
    if (indexBoss < 0 || indexBoss >= static_cast<int>(listBoss.size()) || !listBoss[static_cast<size_t>(indexBoss)]) {
        engine().log().error("no boss number " + std::to_string(indexBoss) + " (the scene has " +
                             std::to_string(listBoss.size()) + "); the boss is skipped");
        return;
    }
    const eng::ObjectRef created = placeEnemyUnit(*this, listBoss[static_cast<size_t>(indexBoss)], kBossPosition,
                                                  "Boss", TYPE_PLAYER::ATK_NEAR, indexLevel, true);
    // If nothing was placed, the earlier reference stays.
    if (created) boss = created;
}

void GameManager::ReloadInfoBoss(int indexLevel) {
    eng::SceneObject* b = boss.get();
    auto* pc = b != nullptr ? b->getComponent<PlayerController>() : nullptr;
    if (pc == nullptr) return;
    // The boss leaves listAllEnemy before the reload and is appended after it, so it ends up last.
    std::erase(listAllEnemy, boss);
    pc->indexLevel = indexLevel;
    pc->LoadPlayer();
    listAllEnemy.push_back(boss);
}

}  // namespace game
