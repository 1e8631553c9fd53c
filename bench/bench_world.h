#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/game_types.h"
#include "game/core/player_controller.h"
#include "game/core/scene_names.h"
#include "game/levels/enemy_spawn.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/tuning.h"

namespace bench {

// Every cell of the board in the saved format: a row of each kind (warriors in
// front, then archers, then mages), levels 0 to 4 along the row.
inline std::string fullBoard() {
    const char* kinds[] = {"near", "far", "phep"};
    std::string out;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (!out.empty()) out += "_";
            out += std::to_string(column) + "," + std::to_string(2 - row) + "," + kinds[row] + "," +
                   std::to_string(column);
        }
    }
    return out;
}

// Four more level-2 enemies (a warrior, an archer, two mages) at markers 5 to 8,
// so a level-7 line-up of five makes nine.
inline void addFourEnemies(game::GameManager& gm) {
    using game::TYPE_PLAYER;
    const TYPE_PLAYER extra[] = {TYPE_PLAYER::ATK_NEAR, TYPE_PLAYER::ATK_FAR, TYPE_PLAYER::ATK_PHEP,
                                 TYPE_PLAYER::ATK_PHEP};
    for (int i = 0; i < 4; ++i) {
        const int marker = 5 + i;
        const auto at = game::markerPoint(gm, marker, game::kEnemyHeroHeight, "bench");
        if (!at) continue;
        game::placeEnemyUnit(gm, gm.heroTemplate(extra[i], 2), *at, "Enemy" + std::to_string(marker), extra[i], 2,
                             true);
    }
}

// Every unit on both sides too sturdy to fall, so a crowded fight lasts.
inline void keepEveryoneStanding(game::GameManager& gm) {
    for (const auto* list : {&gm.listAllPlayer, &gm.listAllEnemy}) {
        for (const eng::ObjectRef& u : *list) {
            auto* pc = u->getComponent<game::PlayerController>();
            pc->MaxHP = pc->currentHp = 1.0e7f;
        }
    }
}

// One run of the game on an in-memory store, booted into "SceneGame" on a level
// with a saved board, past the tutorials.
class GameWorld {
public:
    GameWorld(int level, const std::string& board, bool noAds = false) {
        log.setEchoToStderr(false);
        store = eng::SettingsStore::openInMemory(log);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        context.noAds = noAds;
        game::setUpGame(*engine, context, tuning, MF_ASSETS_DIR);
        store->setInt("FirstGame", 1);
        store->setInt("Tutorial", 1);
        store->setInt("TutorialSkill", 1);
        store->setInt("level", level);
        store->setString("ListContainerPlayer", board);
        engine->loadSceneNow(game::kSceneGame);
        engine->runFrames(2);
    }
    ~GameWorld() { engine.reset(); }

    game::GameManager& gm() { return *context.gameManager.get(); }
    bool over() { return gm().isWinGame || gm().isLoseGame; }

    // Active objects of that name.
    size_t count(const std::string& name) {
        size_t n = 0;
        engine->forEachObject([&](eng::SceneObject& o) { n += o.name() == name ? 1 : 0; }, false);
        return n;
    }

    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store;
    game::GameContext context;
    game::Tuning tuning;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace bench
