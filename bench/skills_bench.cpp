// The cost of the battle skills on the real game scene, headless: frames of a crowded
// fight (15 heroes, 9 enemies) with the robot firing and a plane bombing at once.
#include <benchmark/benchmark.h>

#include "bench_boards.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/battle/player_controller.h"
#include "game/battle/skills/plane_flight.h"
#include "game/battle/skills/robot_control.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/levels/enemy_spawn.h"
#include "game/scenes/game_setup.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/tuning.h"

namespace {

using game::TYPE_PLAYER;

using bench::fullBoard;

class SkillsWorld {
public:
    SkillsWorld() {
        log.setEchoToStderr(false);
        store = eng::SettingsStore::openInMemory(log);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        context.noAds = true;  // the skills are paid at once
        game::setUpGame(*engine, context, tuning, MF_ASSETS_DIR);
        store->setInt("FirstGame", 1);
        store->setInt("Tutorial", 1);
        store->setInt("TutorialSkill", 1);
        store->setInt("level", 7);  // "2,1,f|2,1,n|1,3,n": 5 enemies
        store->setString("ListContainerPlayer", fullBoard());
        engine->loadSceneNow(game::kSceneGame);
        engine->runFrames(2);
    }
    ~SkillsWorld() { engine.reset(); }

    game::GameManager& gm() { return *context.gameManager.get(); }

    // Nobody falls, whatever the skills take.
    void keepEveryoneStanding() {
        for (const auto* list : {&gm().listAllPlayer, &gm().listAllEnemy}) {
            for (const eng::ObjectRef& u : *list) {
                auto* pc = u->getComponent<game::PlayerController>();
                pc->MaxHP = pc->currentHp = 1.0e7f;
            }
        }
    }

    size_t count(const char* name) {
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

// After 1.5 s of fighting the robot lands and the plane takes off; both are kept
// on past their 3 s. One iteration is 3 s of frames (five volleys, sixteen bombs).
void BM_SkillsBattleFrame(benchmark::State& state) {
    SkillsWorld world;
    game::GameManager& gm = world.gm();
    const TYPE_PLAYER extra[] = {TYPE_PLAYER::ATK_NEAR, TYPE_PLAYER::ATK_FAR, TYPE_PLAYER::ATK_PHEP,
                                 TYPE_PLAYER::ATK_PHEP};
    for (int i = 0; i < 4; ++i) {
        const int marker = 5 + i;
        const auto at = game::markerPoint(gm, marker, game::kEnemyHeroHeight, "bench");
        if (!at) continue;
        game::placeEnemyUnit(gm, gm.heroTemplate(extra[i], 2), *at, "Enemy" + std::to_string(marker), extra[i], 2,
                             true);
    }
    world.keepEveryoneStanding();
    gm.PressFight();
    world.engine->runFor(1.5);
    gm.PressRobotSkill();
    gm.PressMayBaySkill();
    for (game::RobotControl* r : world.engine->findObjectsOfType<game::RobotControl>()) r->timerMaxDestroy = 1.0e9f;
    for (game::PlaneFlight* p : world.engine->findObjectsOfType<game::PlaneFlight>()) p->timerMaxDestroy = 1.0e9f;
    world.engine->runFor(1.5);  // the plane reaches its course

    constexpr int kCycle = 180;
    double bullets = 0.0, bombs = 0.0, blasts = 0.0;
    for (int i = 0; i < kCycle; ++i) {
        world.engine->runFrame();
        bullets += static_cast<double>(world.count("BulletRobot_Left") + world.count("BulletRobot_Right"));
        bombs += static_cast<double>(world.count("BulletMayBay"));
        blasts += static_cast<double>(world.count("EffectExplosion(Clone)"));
    }
    for (auto _ : state) {
        world.keepEveryoneStanding();
        world.engine->runFrames(kCycle);
    }
    state.counters["heroes"] = static_cast<double>(gm.listAllPlayer.size());
    state.counters["enemies"] = static_cast<double>(gm.listAllEnemy.size());
    state.counters["mean_bullets"] = bullets / kCycle;
    state.counters["mean_bombs"] = bombs / kCycle;
    state.counters["mean_explosions"] = blasts / kCycle;
    state.counters["over"] = gm.isWinGame || gm.isLoseGame ? 1.0 : 0.0;
    state.counters["time_per_frame"] =
        benchmark::Counter(kCycle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkillsBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
