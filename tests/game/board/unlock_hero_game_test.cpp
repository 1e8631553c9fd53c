/*
 * Drives the unlock panel through its reward and close buttons and checks what reaches the wallet
 * and which panel is left showing. A grant is the higher of the melee and archer prices cut to
 * whole coins, paid at once when ads are off or after a rewarded video otherwise. The game manager
 * is made first in these tests, and the ads before the reward button is pressed.
 */
#include "game/board/unlock_hero_game.h"

#include "game/support/unlock_panel_fixture.h"

namespace {

using game::TYPE_PLAYER;
using game::TYPEREWARDVIDEO;

TEST_F(UnlockPanelTest, NoAdsGrantAddsTheCoinsAtOnceClosesThePanelAndShowsTheMainMenu) {
    game::GameManager& gm = makeGameManager(1000);
    makeAds();
    gm.IsNoAds = true;
    prefs().setFloat("CurrentCoinBuyNear", 120.0f);
    prefs().setFloat("CurrentCoinBuyFar", 80.0f);
    // Sets another reward kind beforehand, so finding it unchanged after the press shows that the
    // button never started a request.
    ads().currentTYPEREWARDVIDEO = TYPEREWARDVIDEO::GET_NEAR;
    pressReward();
    EXPECT_EQ(gm.coinGame, 1120);
    EXPECT_EQ(coinText(), "1.12K");
    EXPECT_EQ(prefs().getString("mCoin"), "1120");
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(mainShown());
    // No video was asked for.
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::GET_NEAR);
    EXPECT_EQ(service->screenState().onScreen, platform::AdOnScreen::None);
}

TEST_F(UnlockPanelTest, VideoRewardReadsThePricesWhenItArrivesAndCutsToWholeCoins) {
    game::GameManager& gm = makeGameManager(10);
    makeAds();
    pressReward();
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::GET_COIN_FROM_UNLOCK_HERO);
    EXPECT_EQ(service->screenState().placement, "RV_GET_COIN_FROM_UNLOCK_HERO");
    EXPECT_EQ(gm.coinGame, 10) << "nothing before the video ends";
    EXPECT_TRUE(panelOpen());

    // Saving the prices between the press and the video's end tells a late read from an early one:
    // 10 + 120 (cut from 120.5) = 130.
    prefs().setFloat("CurrentCoinBuyNear", 120.5f);
    prefs().setFloat("CurrentCoinBuyFar", 80.0f);
    watchToTheEnd();
    EXPECT_EQ(gm.coinGame, 130);
    EXPECT_EQ(prefs().getString("mCoin"), "130");
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(mainShown());
}

TEST_F(UnlockPanelTest, VideoClosedEarlyGrantsNothingAndLeavesThePanelOpen) {
    game::GameManager& gm = makeGameManager(10);
    makeAds();
    // Queued before the press, so this video ends in an early close.
    outcomes.push(platform::RewardedOutcome::Close);
    pressReward();
    watchToTheEnd();
    EXPECT_EQ(gm.coinGame, 10);
    EXPECT_TRUE(panelOpen());
    EXPECT_FALSE(resumeFromAds());
}

TEST_F(UnlockPanelTest, CloseHidesThePanelShowsTheMainMenuAndGrantsNothing) {
    game::GameManager& gm = makeGameManager(10);
    game::UnlockHeroGame& card = open(TYPE_PLAYER::ATK_NEAR, 4);
    EXPECT_FALSE(mainShown());
    card.PressClose();
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(gm.coinGame, 10);
}

}  // namespace
