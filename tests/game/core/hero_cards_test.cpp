/*
 * Checks how a hero card fills itself from a kind and a level, both on the unlock panel and on the
 * bare cards used by the album. The kind picks the table of portraits and names, and the level
 * picks the entry in it as well as the length of the power bar and the number of stars. A kind or
 * level outside the tables has to leave the previous picture in place, so several tests load one
 * card repeatedly and depend on the order of their steps.
 */
#include "game/core/hero_cards.h"

#include <cctype>
#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/support/unlock_panel_fixture.h"

namespace {

using game::TYPE_PLAYER;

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
        // Without this wipe a price from the row before would still be saved, and the rows that
        // leave a price out would not test the fallback of 50.
        prefs().deleteAll();
        if (c.melee >= 0) prefs().setFloat("CurrentCoinBuyNear", c.melee);
        if (c.archer >= 0) prefs().setFloat("CurrentCoinBuyFar", c.archer);
        game::UnlockHeroGame& card = open(TYPE_PLAYER::ATK_NEAR, 1);
        EXPECT_FLOAT_EQ(card.CoinGetRV, c.offered) << c.melee << " / " << c.archer;
        EXPECT_EQ(card.CoinRV_Txt->text, c.shown) << c.melee << " / " << c.archer;
    }
}

// Levels count from zero, so the bar fills (level + 1) / 10 of its width and the stars 0 to level
// are lit: level 4 gives 0.5 and five stars. Level 9 comes first on purpose, since the drop to
// level 0 then has nine lit stars to switch off.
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
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(card.NamePlayer_Txt->text, upper);
    EXPECT_NE(card.NamePlayer_Txt->text, card.listNamePlayerPhep[3]) << "names are shown in capitals";

    // A value that is no kind leaves the three as they were; bar and stars still follow the level.
    card.typePlayer = static_cast<TYPE_PLAYER>(7);
    // Level 8 differs from the 3 loaded before, so a bar at 0.9 proves the load ran on past the
    // unknown kind instead of stopping there.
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
    // This card has no reward text, so the saved price of 300 is ignored and the amount keeps its
    // zero.
    EXPECT_FLOAT_EQ(card.CoinGetRV, 0.0f);
    // A level past the scene's tables changes nothing rather than reading past them.
    card.indexLevel = 5;
    card.LoadUnlockedPlayerPanel();
    EXPECT_EQ(card.LogoPlayer_Img->sprite, "c");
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
    // One card goes through all rows in order. The last two, an unknown kind and a level past the
    // two-entry table, must change nothing, so both still expect the "p1" set by the third row.
    for (const auto& c : cases) {
        card.typePlayer = static_cast<TYPE_PLAYER>(c.kind);
        card.indexLevel = c.level;
        card.LoadLockedPlayerPanel();
        EXPECT_EQ(card.LogoPlayer_Img->sprite, c.sprite) << c.kind << "/" << c.level;
    }
}

}  // namespace
