// The front end's cost: one drawn frame of a full battle at 540x960 with SDL's
// software renderer (the screenshot path, off screen), and the process's peak
// memory after a few hundred frames of the game played and drawn.
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench_world.h"
#include "drawn_game.h"
#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace {

using bench::fullBoard;

// 15 heroes against 9 enemies too sturdy to fall, 3 s into the fight.
class DrawnBattle {
public:
    DrawnBattle()
        : game_("draw", [this](app::Session& session) {
              eng::SettingsStore& prefs = session.settings();
              prefs.setInt("FirstGame", 1);
              prefs.setInt("Tutorial", 1);
              prefs.setInt("TutorialSkill", 1);
              prefs.setInt("level", 7);  // five enemies; four more are added
              prefs.setString("ListContainerPlayer", fullBoard());
              // Straight into the game scene: the splash in front of it draws nothing measured here.
              session.engine().loadSceneNow(game::kSceneGame);
              eng::Engine& engine = session.engine();
              engine.runFrames(2);
              game::GameManager& gm = *session.game().gameManager.get();
              bench::addFourEnemies(gm);
              bench::keepEveryoneStanding(gm);
              heroes = gm.listAllPlayer.size();
              enemies = gm.listAllEnemy.size();
              gm.PressFight();
              engine.runFor(3.0);
          }) {}

    bool ok() const { return game_.ok(); }
    eng::Engine& engine() { return game_.engine(); }
    void draw() { game_.draw(); }

    size_t heroes = 0;
    size_t enemies = 0;

private:
    bench::DrawnGame game_;
};

// The process's peak resident memory, in megabytes (VmHWM), or -1 unread.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1.0;
}

// One frame drawn of the battle as it stands (the game does not step).
void BM_DrawBattleFrame(benchmark::State& state) {
    DrawnBattle battle;
    if (!battle.ok()) {
        state.SkipWithError("no off-screen SDL window");
        return;
    }
    battle.draw();  // sprites and text pictures made on first sight
    for (auto _ : state) battle.draw();
    state.counters["heroes"] = static_cast<double>(battle.heroes);
    state.counters["enemies"] = static_cast<double>(battle.enemies);
}
BENCHMARK(BM_DrawBattleFrame)->Unit(benchmark::kMillisecond);

// The game stepped and drawn for 300 frames (5 s of fighting), then the peak memory
// the process has reached.
void BM_PlayedAndDrawnPeakMemory(benchmark::State& state) {
    constexpr int kFrames = 300;
    double peak = 0.0;
    for (auto _ : state) {
        DrawnBattle battle;
        if (!battle.ok()) {
            state.SkipWithError("no off-screen SDL window");
            return;
        }
        for (int i = 0; i < kFrames; ++i) {
            battle.engine().runFrame();
            battle.draw();
        }
        peak = peakMegabytes();
    }
    state.counters["frames"] = kFrames;
    state.counters["peak_MB"] = peak;
    state.counters["time_per_frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayedAndDrawnPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

#endif  // MF_HAVE_FRONTEND
