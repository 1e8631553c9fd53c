// The cost of the battle on the real game scene, headless: one frame of a crowded
// fight with projectiles in flight, and a whole level played out to its result.
// "speedup" is game time simulated per second of wall time.
#include <benchmark/benchmark.h>

#include "bench_world.h"

#include <chrono>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;

using bench::GameWorld;

// 15 heroes against 9 enemies (the level's 5 and four more), everyone too sturdy to
// fall, after 3 s of fighting: melee units in reach. The shots go up in waves (every
// shooter's pulse comes each 1.5 s), so one iteration is a whole 90-frame cycle.
void BM_BattleFrame(benchmark::State& state) {
    GameWorld world(7, bench::fullBoard());  // "2,1,f|2,1,n|1,3,n"
    game::GameManager& gm = world.gm();
    bench::addFourEnemies(gm);
    bench::keepEveryoneStanding(gm);
    gm.PressFight();
    world.engine->runFor(3.0);
    constexpr int kCycle = 90;
    double shots = 0.0;
    for (int i = 0; i < kCycle; ++i) {
        world.engine->runFrame();
        shots += static_cast<double>(world.count("Chuong(Clone)") + world.count("MagicBolt(Clone)"));
    }
    for (auto _ : state) world.engine->runFrames(kCycle);
    state.counters["heroes"] = static_cast<double>(gm.listAllPlayer.size());
    state.counters["enemies"] = static_cast<double>(gm.listAllEnemy.size());
    state.counters["mean_shots_in_flight"] = shots / kCycle;
    state.counters["time_per_frame"] =
        benchmark::Counter(kCycle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["speedup"] = benchmark::Counter(kCycle * kFrame, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Level 8 ("2,1,f|2,1,n|1,3,n") against a mixed board, from Fight to the result.
void BM_WholeLevel(benchmark::State& state) {
    double frames = 0.0;
    double wall = 0.0;
    bool won = false;
    std::unique_ptr<GameWorld> world;
    for (auto _ : state) {
        state.PauseTiming();  // building the scene (and dropping the last one) is not the level
        world.reset();
        world = std::make_unique<GameWorld>(7, "2,2,near,3_1,2,near,2_3,2,near,2_2,0,far,2_1,0,phep,2_3,0,far,1");
        world->gm().PressFight();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        int n = 0;
        while (!world->over() && n < 120 * 60) {
            world->engine->runFrame();
            ++n;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += n;
        won = world->gm().isWinGame;
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / frames : 0.0;
    state.counters["speedup"] = wall > 0 ? frames * kFrame / wall : 0.0;
    state.counters["won"] = won ? 1.0 : 0.0;
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
