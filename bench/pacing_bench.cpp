// The window's start and idle costs with SDL's software renderer, off screen:
// making the sprites every screen uses (painted, or read from the cache folder),
// and one frame of heroes idling on the board (drawn whole, or paced: recorded,
// compared and drawn only where it changed).
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/session.h"
#include "drawn_game.h"
#include "engine/core/engine.h"
#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/pacing/paced_presenter.h"
#include "frontend/sdl_session.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/viewport.h"

namespace {

const std::vector<std::string> kSprites = {"panel",         "pill",         "button_buy", "button_green", "button_blue",
                                           "button_orange", "button_video", "icon_coin",  "icon_video",   "icon_near",
                                           "icon_far",      "icon_phep",    "hand",       "star",         "bar_back"};

std::filesystem::path scratch(const char* what) {
    return std::filesystem::temp_directory_path() / ("mf-pacing-bench-" + std::to_string(::getpid()) + "-" + what);
}

// Fifteen sprites made by a fresh atlas; `cached`: from a cache folder filled beforehand.
void spritesMade(benchmark::State& state, bool cached) {
    eng::Log log;
    log.setEchoToStderr(false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const std::filesystem::path folder = scratch("sprites");
    eng::FileCache cache(cached ? folder : std::filesystem::path(), log);
    if (cached) frontend::SpriteAtlas(renderer, log, &cache).prepare(kSprites);
    for (auto _ : state) {
        frontend::SpriteAtlas atlas(renderer, log, &cache);
        atlas.prepare(kSprites);
        benchmark::DoNotOptimize(atlas.get("panel").levels.size());
    }
    state.counters["sprites"] = static_cast<double>(kSprites.size());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
void BM_SpritesPainted(benchmark::State& state) { spritesMade(state, false); }
void BM_SpritesFromCache(benchmark::State& state) { spritesMade(state, true); }
BENCHMARK(BM_SpritesPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesFromCache)->Unit(benchmark::kMillisecond);

// Four heroes standing on the board of a returning player, nothing touched, in an
// off-screen window.
class IdleBoard {
public:
    IdleBoard()
        : game_("pacing", [](app::Session& session) {
              eng::SettingsStore& prefs = session.settings();
              prefs.setInt("FirstGame", 1);
              prefs.setInt("Tutorial", 1);
              prefs.setInt("TutorialSkill", 1);
              prefs.setString("ListContainerPlayer", "0,0,near,1_1,0,far,0_2,0,phep,0_3,2,near,3");
              session.start();
              session.engine().runFor(2.0);
          }) {
        if (!game_.ok()) return;
        // A clock that never moves: the board stays "just touched", every frame looked at.
        presenter_ =
            std::make_unique<frontend::PacedPresenter>(game_.renderer(), game_.painter(), true, [] { return 0.0; });
    }
    bool ok() const { return presenter_ != nullptr; }
    eng::Engine& engine() { return game_.engine(); }

    void whole() {
        engine().runFrame();
        game_.draw();
    }
    void paced() {
        engine().runFrame();
        presenter_->present(game_.viewport());
        game_.painter().endFrame();
    }
    const frontend::FramePacer& pacer() const { return presenter_->pacer(); }

private:
    bench::DrawnGame game_;
    std::unique_ptr<frontend::PacedPresenter> presenter_;  // goes before the painter it presents
};

void BM_IdleBoardFrameWhole(benchmark::State& state) {
    IdleBoard board;
    if (!board.ok()) {
        state.SkipWithError("no off-screen SDL window");
        return;
    }
    board.whole();
    for (auto _ : state) board.whole();
}
BENCHMARK(BM_IdleBoardFrameWhole)->Unit(benchmark::kMillisecond);

void BM_IdleBoardFramePaced(benchmark::State& state) {
    IdleBoard board;
    if (!board.ok()) {
        state.SkipWithError("no off-screen SDL window");
        return;
    }
    board.paced();
    for (auto _ : state) board.paced();
    const auto& p = board.pacer();
    const double frames = static_cast<double>(p.wholeFrames() + p.partFrames() + p.skippedFrames());
    state.counters["part_share"] = static_cast<double>(p.partFrames()) / frames;
    state.counters["skipped_share"] = static_cast<double>(p.skippedFrames()) / frames;
}
BENCHMARK(BM_IdleBoardFramePaced)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // MF_HAVE_FRONTEND
