// The front end's cost: one drawn frame of a full battle at 540x960 with SDL's
// software renderer (the screenshot path, off screen), and the process's peak
// memory after a few hundred frames of the game played and drawn.
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include "bench_world.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/sdl_session.h"
#include "frontend/viewport.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace {

using bench::fullBoard;

// The game as the program runs it (settings in a data folder, the local ad service
// with its banner), 15 heroes against 9 enemies too sturdy to fall, 3 s into the
// fight; and an off-screen window with the front end's painter over it.
class DrawnBattle {
public:
    DrawnBattle() : dir_(std::filesystem::temp_directory_path() / ("mf-draw-bench-" + std::to_string(::getpid()))) {
        log_.setEchoToStderr(false);
        std::filesystem::create_directories(dir_);
        app::AppOptions options;
        options.mode = app::RunMode::Headless;
        options.dataDir = dir_;
        session_ = std::make_unique<app::Session>(options, dir_, log_);
        eng::SettingsStore& prefs = session_->settings();
        prefs.setInt("FirstGame", 1);
        prefs.setInt("Tutorial", 1);
        prefs.setInt("TutorialSkill", 1);
        prefs.setInt("level", 7);  // five enemies; four more are added
        prefs.setString("ListContainerPlayer", fullBoard());
        // Straight into the game scene: the splash in front of it draws nothing measured here.
        session_->engine().loadSceneNow(game::kSceneGame);
        eng::Engine& engine = session_->engine();
        engine.runFrames(2);
        game::GameManager& gm = *session_->game().gameManager.get();
        bench::addFourEnemies(gm);
        bench::keepEveryoneStanding(gm);
        heroes = gm.listAllPlayer.size();
        enemies = gm.listAllEnemy.size();
        gm.PressFight();
        engine.runFor(3.0);

        frontend::prepareSdlEnvironment(true, true);
        sdl_ = std::make_unique<frontend::SdlSession>(log_, "draw bench", 540, 960, true);
        if (!sdl_->ok()) return;
        ads_ = std::make_unique<frontend::AdOverlay>(engine);
        painter_ = std::make_unique<frontend::FramePainter>(sdl_->renderer(), engine, *ads_);
    }
    ~DrawnBattle() {
        painter_.reset();
        ads_.reset();
        sdl_.reset();
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    bool ok() const { return painter_ != nullptr; }
    eng::Engine& engine() { return session_->engine(); }

    // What the window does each frame after the game's step: draw, present, drop
    // unused text pictures.
    void draw() {
        painter_->draw(viewport_);
        SDL_RenderPresent(sdl_->renderer());
        painter_->endFrame();
    }

    size_t heroes = 0;
    size_t enemies = 0;

private:
    std::filesystem::path dir_;
    eng::Log log_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<frontend::SdlSession> sdl_;
    std::unique_ptr<frontend::AdOverlay> ads_;
    std::unique_ptr<frontend::FramePainter> painter_;
    frontend::Viewport viewport_ = frontend::Viewport::letterbox(540, 960);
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
