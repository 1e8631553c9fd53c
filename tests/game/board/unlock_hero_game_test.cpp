#include "game/board/unlock_hero_game.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/support/ads_unit_fixture.h"

namespace {

using game::TYPE_PLAYER;
using game::TYPEREWARDVIDEO;

class UnlockPanelTest : public AdsUnitTest {
protected:
    // The board's unlock panel as the scene builds it, opened on a hero.
    game::UnlockHeroGame& open(TYPE_PLAYER kind, int level) {
        game::GameManager& gm = *ctx.gameManager.get();
        if (!gm.UnlockHeroPanel) game::buildUnlockPanel(*engine, gm);
        gm.UnlockHeroPanel->setActive(false);  // an open panel is not opened again
        gm.openUnlockPanel(kind, level);
        return *gm.UnlockHeroPanel->getComponent<game::UnlockHeroGame>();
    }
    bool panelOpen() { return ctx.gameManager->UnlockHeroPanel->activeSelf(); }
    bool mainShown() { return ctx.gameManager->MainPanel->activeSelf(); }
    void pressReward() { open(TYPE_PLAYER::ATK_FAR, 2).PressGetCoinUnlockHero_VideoAds(); }
};

TEST_F(UnlockPanelTest, OffersTheHigherOfTheMeleeAndArcherPrices) {
    makeGameManager();
    const struct {
        float melee, archer;  // < 0: never saved
        float offered;
        const char* shown;
    } cases[] = {{120.0f, 80.0f, 120.0f, "120"},
                 {50.0f, 50.0f, 50.0f, "50"},
                 {80.0f, 120.5f, 120.5f, "120.5"},
                 {-1.0f, -1.0f, 50.0f, "50"},
                 {-1.0f, 75.0f, 75.0f, "75"}};
    for (const auto& c : cases) {
        prefs().deleteAll();
        if (c.melee >= 0) prefs().setFloat("CurrentCoinBuyNear", c.melee);
        if (c.archer >= 0) prefs().setFloat("CurrentCoinBuyFar", c.archer);
        game::UnlockHeroGame& card = open(TYPE_PLAYER::ATK_NEAR, 1);
        EXPECT_FLOAT_EQ(card.CoinGetRV, c.offered) << c.melee << " / " << c.archer;
        EXPECT_EQ(card.CoinRV_Txt->text, c.shown) << c.melee << " / " << c.archer;
    }
}

TEST_F(UnlockPanelTest, PowerBarAndStarsFollowTheLevelAndAReusedPanelDropsStarsAbove) {
    makeGameManager();
    const struct {
        int level;
        float fill;
    } cases[] = {{9, 1.0f}, {0, 0.1f}, {4, 0.5f}};
    for (const auto& c : cases) {
        game::UnlockHeroGame& card = open(TYPE_PLAYER::ATK_FAR, c.level);
        EXPECT_FLOAT_EQ(card.m_RectTransform->anchorMax.x, c.fill) << c.level;
        EXPECT_FLOAT_EQ(card.m_RectTransform->anchorMax.y, 1.0f);
        ASSERT_EQ(card.listStars.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(card.listStars[i]->activeSelf(), i <= c.level) << c.level << " star " << i;
    }
}

TEST_F(UnlockPanelTest, CardShowsPortraitUpperCaseNameAndWeaponOfItsKind) {
    makeGameManager();
    game::UnlockHeroGame& card = open(TYPE_PLAYER::ATK_PHEP, 3);
    EXPECT_EQ(card.LogoPlayer_Img->sprite, "portrait_phep_3");
    EXPECT_EQ(card.Weapon_Img->sprite, "weapon_phep");
    std::string upper = card.listNamePlayerPhep[3];
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(card.NamePlayer_Txt->text, upper);
    EXPECT_NE(card.NamePlayer_Txt->text, card.listNamePlayerPhep[3]) << "names are shown in capitals";

    // A value that is no kind leaves the three as they were; bar and stars still follow the level.
    card.typePlayer = static_cast<TYPE_PLAYER>(7);
    card.indexLevel = 8;
    card.LoadUnlockedPlayerPanel();
    EXPECT_EQ(card.LogoPlayer_Img->sprite, "portrait_phep_3");
    EXPECT_EQ(card.NamePlayer_Txt->text, upper);
    EXPECT_FLOAT_EQ(card.m_RectTransform->anchorMax.x, 0.9f);
}

TEST_F(UnlockPanelTest, AlbumCardWithoutRewardTextReadsNoPrice) {
    prefs().setFloat("CurrentCoinBuyNear", 300.0f);
    eng::ObjectRef o = engine->createObject("Card");
    auto& card = o->addComponent<game::UnlockHeroGame>();
    card.LogoPlayer_Img = o->addComponent<eng::UiImage>().refAs<eng::UiImage>();
    card.listLogoPlayerNearImg = {"a", "b", "c"};
    card.typePlayer = TYPE_PLAYER::ATK_NEAR;
    card.indexLevel = 2;
    card.LoadUnlockedPlayerPanel();
    EXPECT_EQ(card.LogoPlayer_Img->sprite, "c");
    EXPECT_FLOAT_EQ(card.CoinGetRV, 0.0f);
    // A level past the scene's tables changes nothing rather than reading past them.
    card.indexLevel = 5;
    card.LoadUnlockedPlayerPanel();
    EXPECT_EQ(card.LogoPlayer_Img->sprite, "c");
}

TEST_F(UnlockPanelTest, NoAdsGrantAddsTheCoinsAtOnceClosesThePanelAndShowsTheMainMenu) {
    game::GameManager& gm = makeGameManager(1000);
    makeAds();
    gm.IsNoAds = true;
    prefs().setFloat("CurrentCoinBuyNear", 120.0f);
    prefs().setFloat("CurrentCoinBuyFar", 80.0f);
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
    outcomes.push(platform::RewardedOutcome::Close);
    pressReward();
    watchToTheEnd();
    EXPECT_EQ(gm.coinGame, 10);
    EXPECT_TRUE(panelOpen());
    EXPECT_FALSE(ads().ResumeFromAds.load());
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

TEST_F(UnlockPanelTest, LockedCardShowsThePortraitOfItsKindOnly) {
    eng::ObjectRef o = engine->createObject("Locked");
    auto& card = o->addComponent<game::LockHeroGame>();
    card.LogoPlayer_Img = o->addComponent<eng::UiImage>().refAs<eng::UiImage>();
    card.listLogoPlayerNearImg = {"n0", "n1"};
    card.listLogoPlayerFarImg = {"f0", "f1"};
    card.listLogoPlayerPhepImg = {"p0", "p1"};
    const struct {
        int kind, level;
        const char* sprite;
    } cases[] = {{0, 1, "n1"}, {1, 0, "f0"}, {2, 1, "p1"}, {5, 0, "p1"}, {1, 9, "p1"}};
    for (const auto& c : cases) {
        card.typePlayer = static_cast<TYPE_PLAYER>(c.kind);
        card.indexLevel = c.level;
        card.LoadLockedPlayerPanel();
        EXPECT_EQ(card.LogoPlayer_Img->sprite, c.sprite) << c.kind << "/" << c.level;
    }
}

}  // namespace
