/*
 * Drives the back action through a booted game scene and checks what it does in each situation.
 * With no panel open it brings up the quit question; with one open it goes through that panel's
 * own way out, or leaves the panel standing if there is none. Effects are checked after a further
 * frame, because clicks may queue work for it.
 */
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/board/returning_player.h"
#include "game/support/game_scene_fixture.h"

namespace {

class QuitConfirmTest : public GameSceneTest {
protected:
    bool shown(const char* name) { return static_cast<bool>(engine->find(name)); }
};

TEST_F(QuitConfirmTest, BackOnTheMainScreenAsksAndBackAgainKeepsPlaying) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");
    boot();
    EXPECT_EQ(engine->ui().back(), eng::BackResult::ScreenBack);
    EXPECT_TRUE(shown("QuitGamePanel"));
    const auto* title = engine->find("QuitGamePanel")->findChild("Window/Title")->getComponent<eng::UiText>();
    EXPECT_EQ(title->text, "QUIT THE GAME?");
    // The question is a panel like any other: back closes it through "Keep playing".
    EXPECT_EQ(engine->ui().back(), eng::BackResult::ClosedPanel);
    engine->runFrame();
    EXPECT_FALSE(shown("QuitGamePanel"));
    EXPECT_FALSE(engine->quitRequested());
    // And the board is playable again.
    press("PressCreatePlayerNear");
    // One hero came from the save and one from this purchase, so the list holds two.
    EXPECT_EQ(gm().listAllPlayer.size(), 2u);
}

TEST_F(QuitConfirmTest, QuitEndsTheRunOnlyAfterWhatWasQueuedHasRun) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");
    boot();
    engine->ui().back();
    // A hero bought in the same moment as Quit: its board save is queued for the next frame.
    ASSERT_TRUE(engine->ui().click(*engine->find("PressCreatePlayerNear").get()));
    ASSERT_TRUE(engine->ui().click(*engine->find("PressQuitGame").get()));
    // Both clicks landed with no frame between them, so the quit is still pending. The single
    // frame below has to write the board and raise the request; a quit that overtook the save
    // would leave only the first hero in the string.
    EXPECT_FALSE(engine->quitRequested());
    engine->runFrame();
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0_1,0,near,0");
}

TEST_F(QuitConfirmTest, BackPressesTheOpenPanelsOwnCloseButtonOrLeavesItAlone) {
    const struct {
        const char* name;
        const char* panel;
        eng::BackResult result;
        bool stillShown;
    } cases[] = {
        {"the hero offer closes through its NO, THANKS", "IndexLvPlayerOffer_Panel", eng::BackResult::ClosedPanel,
         false},
        {"the no-connection popup closes through OK", "CheckInternet_Panel", eng::BackResult::ClosedPanel, false},
        {"the matchmaking panel has no way out", "FindUserPVPPanel", eng::BackResult::PanelKept, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots afresh, since the matchmaking case ends with its panel still open.
        saveReturningPlayer(prefs(), "2,0,near,0", "100");
        boot();
        eng::ObjectRef panel;
        engine->forEachObject([&](eng::SceneObject& o) {
            if (o.name() == c.panel) panel = o.ref();
        });
        ASSERT_TRUE(panel);
        panel->setActive(true);
        EXPECT_EQ(engine->ui().back(), c.result);
        engine->runFrame();
        EXPECT_EQ(panel->activeInHierarchy(), c.stillShown);
        EXPECT_FALSE(shown("QuitGamePanel")) << "an open panel is not the main screen";
    }
}

TEST_F(QuitConfirmTest, BackOnTheDefeatPanelTriesAgainAsItsButtonDoes) {
    saveReturningPlayer(prefs(), "2,0,near,0", "0");
    prefs().setInt("level", 6);
    boot();
    press("PressFight");
    // Gives the fight at most 60 * 60 = 3600 frames and stops early on defeat; the assertion below
    // tells a defeat from running out of frames.
    for (int i = 0; i < 60 * 60 && !gm().LoseGamePanel->activeInHierarchy(); ++i) engine->runFrame();
    ASSERT_TRUE(gm().LoseGamePanel->activeInHierarchy());
    // Counted after the fight, so the one extra load can only come from the back action.
    const uint64_t loads = engine->sceneLoadCount();
    EXPECT_EQ(engine->ui().back(), eng::BackResult::ClosedPanel);
    engine->runFrame();
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1) << "TRY AGAIN reloads the level";
}

}  // namespace
