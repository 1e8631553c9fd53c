// A drawn frame of each full-screen panel over the dimmed main screen (the daily
// gift, the album, the settings, the unlock panel, the win and lose panels), at
// 540x960 with SDL's software renderer (the screenshot path, off screen). Each is
// opened by a scenario script; the frame is drawn as the game stands.
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "drawn_game.h"

namespace {

constexpr const char* kReturning =
    "seed 2\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set mCoin string 1200\n";

struct Panel {
    const char* name;
    const char* script;  // after kReturning
};

const Panel kPanels[] = {
    {"daily", "load SceneGame\nwait 1\npress PressDailyGift\nframes 2\n"},
    {"album",
     "prefs-set ListContainerPlayer string 2,0,near,3_1,0,far,1\n"
     "prefs-set ListUnlockedPlayerNear string 0,1,2,3\n"
     "prefs-set ListUnlockedPlayerFar string 0,1\n"
     "load SceneGame\nwait 1\npress PressMyCard\nframes 2\n"},
    {"settings", "load SceneGame\nwait 1\npress PressSetting\nframes 2\n"},
    {"unlock",
     "prefs-set ListContainerPlayer string 2,0,near,0\n"
     "prefs-set ListUnlockedPlayerNear string 0\n"
     "load SceneGame\nwait 1\npress PressCreatePlayerNear\ndrag-cell 1 0 2 0\nframes 2\n"},
    {"win",
     "prefs-set ListContainerPlayer string 1,0,near,3_2,0,near,3_3,0,far,3\n"
     "load SceneGame\nwait 1\npress PressFight\nwait 8\n"},
    {"lose",
     "prefs-set level int 4\n"
     "prefs-set ListContainerPlayer string 2,2,near,0\n"
     "load SceneGame\nwait 1\npress PressFight\nwait 30\n"},
};

void BM_DrawPanelFrame(benchmark::State& state) {
    const Panel& panel = kPanels[static_cast<size_t>(state.range(0))];
    state.SetLabel(panel.name);
    std::string error;
    bench::DrawnGame game(
        "panel",
        [&](app::Session& session) {
            session.start();
            error = bench::runScript(session, std::string(kReturning) + panel.script);
        },
        true);
    if (!error.empty() || !game.ok()) {
        state.SkipWithError(error.empty() ? "no off-screen SDL window" : error.c_str());
        return;
    }
    game.draw();  // sprites and text pictures made on first sight
    for (auto _ : state) game.draw();
}
BENCHMARK(BM_DrawPanelFrame)->DenseRange(0, static_cast<int>(std::size(kPanels)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // MF_HAVE_FRONTEND
