#include "game/support/results_scene_fixture.h"

namespace {

// Winning displayed level 4 (saved 3) opens the bonus offer in place of the win
// panel; the won level is settled only if the player skips.
class ResultsBonusOffer : public ResultsSceneTest {
protected:
    void openOffer(int offersBefore) {
        prefs().setInt("CountBonusLv", offersBefore);
        bootAt(3, 1000);
        openPanel(gm().BonusLevelPanel, true, 40);
    }

    bool shown(const char* name) { return static_cast<bool>(engine->find(name)); }

    // The bonus scene arrives later; until then asking for it logs one error line.
    bool bonusSceneAskedFor() {
        return engine->activeScene() == game::kSceneBonus ||
               log.capturedContains(std::string("scene not found: ") + game::kSceneBonus, eng::LogLevel::Error);
    }
};

TEST_F(ResultsBonusOffer, FirstOfferPlaysFree) {
    openOffer(0);
    EXPECT_EQ(prefs().getInt("CountBonusLv", -1), 1);
    EXPECT_TRUE(shown("PressPlayNow_Free"));
    EXPECT_FALSE(shown("PressBonusLevel_VideoAds"));

    press("PressPlayNow_Free");
    EXPECT_TRUE(bonusSceneAskedFor());
    EXPECT_EQ(adService->screenState().onScreen, platform::AdOnScreen::None);
    // Nothing settled: the bonus scene's result pays this level's earnings.
    EXPECT_EQ(wallet(), 1000);
    EXPECT_EQ(prefs().getInt("level", -1), 3);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, 40);
}

TEST_F(ResultsBonusOffer, LaterOffersTakeAVideo) {
    openOffer(1);
    EXPECT_EQ(prefs().getInt("CountBonusLv", -1), 2);
    EXPECT_FALSE(shown("PressPlayNow_Free"));
    EXPECT_TRUE(shown("PressBonusLevel_VideoAds"));

    press("PressBonusLevel_VideoAds");
    EXPECT_EQ(adService->screenState().placement, "BonusLevel");
    EXPECT_FALSE(bonusSceneAskedFor());
    watchAdToTheEnd();
    EXPECT_TRUE(bonusSceneAskedFor());
}

TEST_F(ResultsBonusOffer, VideoClosedEarlyKeepsTheOfferOpen) {
    openOffer(1);
    adScript.push(platform::RewardedOutcome::Close);
    press("PressBonusLevel_VideoAds");
    watchAdToTheEnd();
    EXPECT_FALSE(bonusSceneAskedFor());
    EXPECT_TRUE(clickable("PressBonusLevel_VideoAds"));
    EXPECT_TRUE(clickable("PressSkip"));
}

TEST_F(ResultsBonusOffer, NoAdsSwitchPlaysWithoutVideo) {
    openOffer(3);
    gm().IsNoAds = true;
    press("PressBonusLevel_VideoAds");
    EXPECT_EQ(adService->screenState().onScreen, platform::AdOnScreen::None);
    EXPECT_TRUE(bonusSceneAskedFor());
}

// Skipping settles the won level as usual and plays no bonus scene: continuing goes
// to the next level of "SceneGame".
TEST_F(ResultsBonusOffer, SkipSettlesTheWonLevelAndContinuesToTheNextNormalLevel) {
    openOffer(0);
    press("PressSkip");
    EXPECT_FALSE(gm().BonusLevelPanel->activeSelf());
    ASSERT_TRUE(gm().WinGamePanel->activeSelf());
    EXPECT_EQ(wallet(), 1000 + 360);  // 40 from hits, ten times in all
    EXPECT_EQ(text("CoinEarned_Txt"), "+400");
    EXPECT_EQ(prefs().getInt("level", -1), 4);
    EXPECT_EQ(prefs().getInt("lvBonus", 0), 0);
    EXPECT_FALSE(bonusSceneAskedFor());

    press("PressReplay");
    engine->runFrames(2);
    EXPECT_EQ(engine->activeScene(), game::kSceneGame);
    EXPECT_EQ(text("Level_Txt"), "LEVEL 5");
    EXPECT_EQ(prefs().getInt("lvBonus", 0), 0);
    EXPECT_FALSE(bonusSceneAskedFor());
}

}  // namespace
