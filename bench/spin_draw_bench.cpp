// A drawn frame of the lucky spin panel while the wheel turns (the wheel and its
// twelve prize labels turned every frame) and, for comparison, with the wheel at
// rest: the panel over the dimmed main screen, at 540x960 with SDL's software
// renderer (the screenshot path, off screen).
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include <filesystem>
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
#include "game/features/spin/luck_spin_game.h"

namespace {

// The game as the program runs it, a returning player with plenty of wheel turns,
// the spin panel open and a spin under way (or, not `turning`, one spun and its
// prize taken); an off-screen window over it.
class DrawnSpin {
public:
    explicit DrawnSpin(bool turning)
        : turning_(turning),
          dir_(std::filesystem::temp_directory_path() / ("mf-spin-bench-" + std::to_string(::getpid()))) {
        log_.setEchoToStderr(false);
        std::filesystem::create_directories(dir_);
        app::AppOptions options;
        options.mode = app::RunMode::Headless;
        options.dataDir = dir_;
        session_ = std::make_unique<app::Session>(options, dir_, log_);
        eng::SettingsStore& prefs = session_->settings();
        prefs.setInt("FirstGame", 1);
        prefs.setInt("Tutorial", 1);
        prefs.setInt("NumberTurnSpin", 1000000);
        prefs.setString("ListContainerPlayer", "2,0,near,1_1,0,far,0");
        // Straight into the game scene: the splash in front of it draws nothing measured here.
        session_->engine().loadSceneNow(game::kSceneGame);
        eng::Engine& engine = session_->engine();
        engine.runFrames(2);
        session_->game().gameManager->PressSpinLucky();
        engine.runFrame();
        spin()->TurnWheel();
        engine.runFor(1.0);
        if (!turning_) {
            engine.runFor(7.0);
            spin()->PressClamLucky();
            engine.runFrame();
        }

        frontend::prepareSdlEnvironment(true, true);
        sdl_ = std::make_unique<frontend::SdlSession>(log_, "spin bench", 540, 960, true);
        if (!sdl_->ok()) return;
        ads_ = std::make_unique<frontend::AdOverlay>(engine);
        painter_ = std::make_unique<frontend::FramePainter>(sdl_->renderer(), engine, *ads_);
    }
    ~DrawnSpin() {
        painter_.reset();
        ads_.reset();
        sdl_.reset();
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    bool ok() const { return painter_ != nullptr && spin() != nullptr; }

    // One game step with the wheel turning (a finished spin's prize is taken and
    // the next spin started) or at rest, then the frame drawn and presented.
    void stepAndDraw() {
        game::LuckSpinGame* s = spin();
        if (turning_ && !s->_isStarted) {
            s->PressClamLucky();
            s->TurnWheel();
        }
        session_->engine().runFrame();
        painter_->draw(viewport_);
        SDL_RenderPresent(sdl_->renderer());
        painter_->endFrame();
    }

private:
    game::LuckSpinGame* spin() const { return session_->game().luckSpinGame.get(); }

    bool turning_;
    std::filesystem::path dir_;
    eng::Log log_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<frontend::SdlSession> sdl_;
    std::unique_ptr<frontend::AdOverlay> ads_;
    std::unique_ptr<frontend::FramePainter> painter_;
    frontend::Viewport viewport_ = frontend::Viewport::letterbox(540, 960);
};

void BM_DrawSpinFrame(benchmark::State& state) {
    DrawnSpin spin(state.range(0) != 0);
    if (!spin.ok()) {
        state.SkipWithError("no off-screen SDL window or no spin panel");
        return;
    }
    spin.stepAndDraw();  // sprites and text pictures made on first sight
    for (auto _ : state) spin.stepAndDraw();
}
// Argument 1: the wheel turning; 0: at rest.
BENCHMARK(BM_DrawSpinFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // MF_HAVE_FRONTEND
