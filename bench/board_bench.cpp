// The board of "SceneGame": loading the scene with a full board of 15 heroes, and
// one frame while a hero is dragged over the cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/tuning.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"

namespace {

// A game run on an in-memory store, with a full board saved.
struct BoardRun {
    BoardRun() {
        log.setEchoToStderr(false);
        store = eng::SettingsStore::openInMemory(log);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        ads = std::make_unique<platform::LocalMediationService>(platform::LocalAdsOptions{}, outcomes, log);
        engine->setService<platform::AdMediationService>(ads.get());
        game::setUpGame(*engine, context, tuning, MF_ASSETS_DIR);
        std::string board;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                const char* kind = (c + r) % 3 == 0 ? "near" : (c + r) % 3 == 1 ? "far" : "phep";
                board += (board.empty() ? "" : "_") + std::to_string(c) + "," + std::to_string(r) + "," + kind + "," +
                         std::to_string((c * 3 + r) % 10);
            }
        }
        store->setInt("FirstGame", 1);
        store->setInt("Tutorial", 1);
        store->setString("ListContainerPlayer", board);
    }
    ~BoardRun() {
        engine.reset();
        ads.reset();
    }

    glm::vec2 screenOf(glm::vec3 world) {
        const glm::vec3 s = engine->mainCamera()->worldToScreen(world);
        return {s.x, s.y};
    }

    eng::Log log;
    std::unique_ptr<eng::SettingsStore> store;
    platform::ScriptedAdOutcomes outcomes;
    std::unique_ptr<platform::LocalMediationService> ads;
    game::GameContext context;
    game::Tuning tuning;
    std::unique_ptr<eng::Engine> engine;
};

// Building the scene and running its first frame, in which the start-up reads the
// store and spawns the cells and the 15 heroes.
void BM_LoadSceneGameFullBoard(benchmark::State& state) {
    BoardRun run;
    for (auto _ : state) {
        run.engine->loadSceneNow(game::kSceneGame);
        run.engine->runFrame();
        benchmark::DoNotOptimize(run.context.gameManager.get());
    }
    state.counters["heroes"] = static_cast<double>(run.context.gameManager->listAllPlayer.size());
}
BENCHMARK(BM_LoadSceneGameFullBoard)->Unit(benchmark::kMicrosecond);

// One frame with a hero held and moved over the board.
void BM_DragFrame(benchmark::State& state) {
    BoardRun run;
    run.engine->loadSceneNow(game::kSceneGame);
    run.engine->runFrames(3);
    const glm::vec3 from = run.engine->find("Ground (2,0)")->position() + glm::vec3(0, 0.77f, 0);
    run.engine->pointer().feedDown(run.screenOf(from));
    run.engine->runFrame();
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i++ % 120) / 120.0f;
        run.engine->pointer().feedMove(run.screenOf(from + glm::vec3(-2.2f + 4.4f * t, 0.0f, 1.1f)));
        run.engine->runFrame();
    }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
