// A drawn frame of the lucky spin panel while the wheel turns (the wheel and its
// twelve prize labels turned every frame) and, for comparison, with the wheel at
// rest: the panel over the dimmed main screen, at 540x960 with SDL's software
// renderer (the screenshot path, off screen).
#ifdef MF_HAVE_FRONTEND

#include <benchmark/benchmark.h>

#include "drawn_game.h"
#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/features/spin/luck_spin_game.h"

namespace {

// A returning player with plenty of wheel turns, the spin panel open and a spin
// under way (or, not `turning`, one spun and its prize taken).
class DrawnSpin {
public:
    explicit DrawnSpin(bool turning)
        : turning_(turning), game_("spin", [this](app::Session& session) {
              eng::SettingsStore& prefs = session.settings();
              prefs.setInt("FirstGame", 1);
              prefs.setInt("Tutorial", 1);
              prefs.setInt("NumberTurnSpin", 1000000);
              prefs.setString("ListContainerPlayer", "2,0,near,1_1,0,far,0");
              // Straight into the game scene: the splash in front of it draws nothing measured here.
              session.engine().loadSceneNow(game::kSceneGame);
              eng::Engine& engine = session.engine();
              engine.runFrames(2);
              session.game().gameManager->PressSpinLucky();
              engine.runFrame();
              game::LuckSpinGame* s = session.game().luckSpinGame.get();
              if (s == nullptr) return;
              s->TurnWheel();
              engine.runFor(1.0);
              if (!turning_) {
                  engine.runFor(7.0);
                  s->PressClamLucky();
                  engine.runFrame();
              }
          }) {}

    bool ok() { return game_.ok() && spin() != nullptr; }

    // One game step with the wheel turning (a finished spin's prize is taken and
    // the next spin started) or at rest, then the frame drawn and presented.
    void stepAndDraw() {
        game::LuckSpinGame* s = spin();
        if (turning_ && !s->_isStarted) {
            s->PressClamLucky();
            s->TurnWheel();
        }
        game_.engine().runFrame();
        game_.draw();
    }

private:
    game::LuckSpinGame* spin() { return game_.session().game().luckSpinGame.get(); }

    bool turning_;
    bench::DrawnGame game_;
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
