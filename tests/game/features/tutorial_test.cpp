#include "game/core/saved_keys.h"
#include "game/features/tutorial/tutorial_game.h"
#include "game/support/shell_fixture.h"

namespace {

using TutorialPanelTest = ShellTest;

// A returning player opens the how-to-play page from the settings: the main screen
// goes away under it, and closing it records the tutorial and brings it back.
TEST_F(TutorialPanelTest, OpenedFromTheSettingsAndClosedBackToTheMainScreen) {
    prefs().setInt(game::keys::kFirstGame, 1);
    prefs().setInt(game::keys::kTutorial, 1);
    boot();
    press("PressSetting");
    ASSERT_TRUE(active("PressOpenTuTorial"));
    press("PressOpenTuTorial");
    EXPECT_TRUE(active("TutorialPanel"));
    EXPECT_FALSE(active("MainPanel"));

    markSounds();
    press("PressCloseTuTorial");
    EXPECT_EQ(heardSinceMark(), std::vector<std::string>{"click"});
    EXPECT_FALSE(active("TutorialPanel"));
    EXPECT_TRUE(active("MainPanel"));
    EXPECT_EQ(prefs().getInt(game::keys::kTutorial, -1), 1);
    EXPECT_TRUE(active("SettingPanel")) << "back where the page was opened from";
}

// During the first run the board's hints are the tutorial: the settings offer no
// how-to-play page until it is over, and then they do, on the next opening.
TEST_F(TutorialPanelTest, TheHowToPlayButtonWaitsForTheFirstRunTutorialToEnd) {
    boot();
    ASSERT_TRUE(active("Tutorial1_BuyArcher"));
    press("PressSetting");
    EXPECT_FALSE(active("PressOpenTuTorial"));
    press("PressClose");

    prefs().setInt(game::keys::kTutorial, 1);
    press("PressSetting");
    EXPECT_TRUE(active("PressOpenTuTorial"));
}

// However the page came up, closing it ends an unfinished tutorial and shows the
// main panel.
TEST_F(TutorialPanelTest, ClosingThePageEndsAnUnfinishedTutorial) {
    boot();
    game::TutorialGame* tutorial = nullptr;  // on the hidden page
    engine->forEachObject([&](eng::SceneObject& o) {
        if (tutorial == nullptr) tutorial = o.getComponent<game::TutorialGame>();
    });
    ASSERT_NE(tutorial, nullptr);
    tutorial->PressOpenTuTorial();
    engine->runFrame();
    ASSERT_FALSE(active("MainPanel"));
    ASSERT_EQ(prefs().getInt(game::keys::kTutorial, 0), 0);

    press("PressCloseTuTorial");
    EXPECT_EQ(prefs().getInt(game::keys::kTutorial, -1), 1);
    EXPECT_TRUE(active("MainPanel"));
    EXPECT_FALSE(active("TutorialPanel"));
}

}  // namespace
