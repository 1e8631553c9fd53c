// The cost of the battle skills on the real game scene, headless: frames of a crowded
// fight (15 heroes, 9 enemies) with the robot firing and a plane bombing at once.
#include <benchmark/benchmark.h>

#include "bench_world.h"

#include "game/battle/skills/plane_flight.h"
#include "game/battle/skills/robot_control.h"

namespace {

// After 1.5 s of fighting the robot lands and the plane takes off; both are kept
// on past their 3 s. One iteration is 3 s of frames (five volleys, sixteen bombs).
void BM_SkillsBattleFrame(benchmark::State& state) {
    // Level 7 ("2,1,f|2,1,n|1,3,n": five enemies) with no ads: the skills are paid at once.
    bench::GameWorld world(7, bench::fullBoard(), true);
    game::GameManager& gm = world.gm();
    bench::addFourEnemies(gm);
    bench::keepEveryoneStanding(gm);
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
        bench::keepEveryoneStanding(gm);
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
