// The balance lab's throughput: 20 seeds from a fresh install to level 100, each on its
// own game instance, with 1 job and with 8. Reports the wall time, the attempts played
// and levels (attempts) a second, in all and per job thread.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/balance/seed_runs.h"

namespace {

constexpr uint64_t kSeeds = 20;
constexpr int kLevels = 100;

void BM_BalanceSeeds(benchmark::State& state) {
    app::AppOptions options;
    options.mode = app::RunMode::Balance;
    options.balance.firstSeed = 1;
    options.balance.lastSeed = kSeeds;
    options.balance.levels = kLevels;
    const int jobs = static_cast<int>(state.range(0));
    size_t attempts = 0;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto runs = app::balance::playSeeds(options, jobs);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& run : runs) attempts += run.rows.size();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["attempts"] = static_cast<double>(attempts) / iterations;
    state.counters["wall_s"] = wall / iterations;
    state.counters["levels_per_s"] = static_cast<double>(attempts) / wall;
    state.counters["levels_per_s_per_job"] = static_cast<double>(attempts) / wall / jobs;
}
BENCHMARK(BM_BalanceSeeds)->Arg(1)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
