#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/wallet_math.h"
#include "game/levels/bonus_offer_panel.h"
#include "game/results/kim_spin_control.h"
#include "game/results/win_lose_game.h"
#include "game/support/game_scene_fixture.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"

// The game scene with the local ad service, arranged for a returning player, and
// helpers to open the result panels the way the end of a battle does.
class ResultsSceneTest : public GameSceneTest {
protected:
    ResultsSceneTest() {
        adService = std::make_unique<platform::LocalMediationService>(platform::LocalAdsOptions{}, adScript, log);
        engine->setService<platform::AdMediationService>(adService.get());
    }

    // The engine goes first: its teardown still talks to the ad service.
    ~ResultsSceneTest() override { engine.reset(); }

    // A returning player past the first-run set-up and the tutorial, one hero on
    // the board, at a saved level with a saved wallet; then the scene boots and
    // the ad service gets time to load its ads.
    void bootAt(int level, int64_t wallet) {
        prefs().setInt("FirstGame", 1);
        prefs().setInt("Tutorial", 1);
        prefs().setInt("level", level);
        prefs().setString("mCoin", std::to_string(wallet));
        prefs().setString("ListContainerPlayer", "2,0,near,0");
        boot();
        engine->runFor(1.0);
    }

    // The battle is over and its panel opens, as the fight flow does 3.5 s after
    // the result: the result is declared (the fight flow's own pending panel is
    // dropped, this test opens it) and the panel is shown for a frame.
    void openPanel(eng::ObjectRef panel, bool won, int64_t earned) {
        gm().isWinGame = won;
        gm().isLoseGame = !won;
        gm().stopSequences();
        context.constance.COIN_GET_IN_LEVEL = earned;
        ASSERT_TRUE(panel);
        panel->setActive(true);
        engine->runFrame();
    }
    void openResult(bool won, int64_t earned) { openPanel(won ? gm().WinGamePanel : gm().LoseGamePanel, won, earned); }

    game::WinLoseGame& shownResult() {
        for (eng::ObjectRef p : {gm().WinGamePanel, gm().LoseGamePanel}) {
            if (p && p->activeInHierarchy()) return *p->getComponent<game::WinLoseGame>();
        }
        throw std::runtime_error("no result panel shown");
    }
    game::KimSpinControl& needle() { return *shownResult().kimSpinControl.get(); }

    // Turns the needle to an angle (clockwise from the top; the sectors lie 45
    // degrees apart), lets its trigger volume take what is there for one frame,
    // and leaves it stopped at that angle.
    void pointNeedleAt(float degreesClockwise) {
        game::KimSpinControl& kim = needle();
        kim.isStop = false;
        kim.rectTransform->setRotationZ(-degreesClockwise);
        engine->runFrame();
        kim.isStop = true;
        kim.rectTransform->setRotationZ(-degreesClockwise);
    }

    int64_t wallet() { return game::parseCoins(prefs().getString("mCoin", "0")).value_or(INT64_MIN); }

    // Frames until the full-screen ad has left the screen and what it queued ran.
    void watchAdToTheEnd() {
        for (int i = 0; i < 600 && adService->screenState().onScreen != platform::AdOnScreen::None; ++i) {
            engine->runFrame();
        }
        engine->runFrames(2);
    }

    bool clickable(const std::string& name) {
        eng::ObjectRef b = engine->find(name);
        auto* button = b ? b->getComponent<eng::UiButton>() : nullptr;
        return button != nullptr && button->clickable();
    }

    bool loggedEvent(const std::string& name) {
        for (const eng::Log::Line& line : log.captured()) {
            if (line.text == "Analytics event: " + name) return true;
        }
        return false;
    }

    platform::ScriptedAdOutcomes adScript;
    std::unique_ptr<platform::LocalMediationService> adService;
};
