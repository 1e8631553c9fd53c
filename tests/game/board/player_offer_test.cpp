/*
 * Exercises the two hero offers beside the board and the panel they open, up to the hero that
 * lands on a cell. CheckIndexLevelPlayerOffer derives one level from the unlock lists and shows it
 * on both offers, a tap opens the panel for one kind of hero, and two finished videos there add
 * that hero to listInfoPlayer. Progress lives in saved counters, one per kind, so it outlasts the
 * panel being closed or switched. A test has to call board() first, because refs is empty until
 * then, and makeAds() before it watches a video.
 */
#include "game/board/player_offer.h"

#include "engine/physics/box_collider.h"
#include "engine/ui/ui_image.h"
#include "game/board/board_format.h"
#include "game/board/unlock_hero_game.h"
#include "game/core/saved_keys.h"
#include "game/scenes/build_offer.h"
#include "game/scenes/build_unlock_panel.h"
#include "game/support/ads_unit_fixture.h"

namespace {

using game::TYPE_PLAYER;
using game::TYPEREWARDVIDEO;

// The two offer objects and the offer panel as the scene builds them, on a
// GameManager with the given unlocked levels.
class PlayerOfferTest : public AdsUnitTest {
protected:
    // Both builders need the GameManager made here. The unlock panel is built ahead of the offers
    // because the offer panel is expected to point at its UnlockHeroGame, as the last test checks.
    game::GameManager& board(std::vector<int> near, std::vector<int> far) {
        game::GameManager& gm = makeGameManager();
        gm.listUnlockedPlayerNear = std::move(near);
        gm.listUnlockedPlayerFar = std::move(far);
        game::buildUnlockPanel(*engine, gm);
        refs = game::buildPlayerOffer(*engine, gm);
        return gm;
    }
    game::BtnIndexPlayerOffer& offer(size_t i) { return *refs.offers.at(i)->getComponent<game::BtnIndexPlayerOffer>(); }
    game::IndexLvPlayerOfferPanel& panel() { return *refs.offerPanel.get(); }
    bool panelOpen() { return refs.panel->activeSelf(); }
    std::string counter() { return panel().CountVideo_Txt->text; }
    // Taps an offer and runs the frame in which the opened panel starts.
    void tap(size_t i) {
        // Calls the handler directly, without a pointer or a collider hit. The frame afterwards
        // matters on the first tap, since the panel is only published in the context once it has
        // started.
        offer(i).PressClickPlayerOffer();
        engine->runFrame();
    }
    // One rewarded video watched from the panel's video button.
    void watchVideo() {
        // Needs makeAds() and an open panel. An outcome the test wants other than a full view must
        // be queued before this call.
        waitForVideo();
        panel().PressClampOffer_VideoAds();
        watchToTheEnd();
    }
    // Fills every free cell with a level-0 archer.
    void fillBoard(game::GameManager& gm) {
        // Asks for a free cell again after each push, so the loop ends only because the list it
        // fills is what marks cells as taken. An empty board takes 15 records, 5 columns by 3
        // rows.
        while (auto cell = gm.GetPosPlayerCreate())
            gm.listInfoPlayer.push_back({cell->indexColumn, cell->indexRow, TYPE_PLAYER::ATK_FAR, 0});
    }

    game::PlayerOfferRefs refs;
};

// The offered level is the maximum over both lists, and level 3 is the lowest that shows anything.
// For example {0, 5, 4} with {0} offers 5, while {0, 2, 1} with {0} has a maximum of 2 and stays
// hidden.
TEST_F(PlayerOfferTest, OffersAppearFromLevelThreeAtTheHighestUnlockedLevelOfEitherKind) {
    const struct {
        std::vector<int> near, far;
        int offered;  // -1: hidden
    } cases[] = {
        {{0, 1, 2}, {0, 1, 2}, -1},  // both at 2: nothing yet
        {{0, 2, 1}, {0}, -1},        // the highest entry counts, not the last
        {{0, 1, 2, 3}, {0}, 3},      // the first level-3 hero brings both offers
        {{0, 1, 2, 3, 4, 5}, {0, 1}, 5},
        {{0, 5, 4}, {0}, 5},  // highest, not last
        {{0}, {0, 1, 2, 3, 6}, 6},
        {{}, {}, -1},
    };
    for (const auto& c : cases) {
        // The offered level is saved, so one case would leak into the next without this wipe.
        prefs().deleteAll();
        game::GameManager& gm = board(c.near, c.far);
        gm.CheckIndexLevelPlayerOffer();
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("case offering " + std::to_string(c.offered) + ", offer " + std::to_string(i));
            EXPECT_EQ(refs.offers[i]->activeSelf(), c.offered >= 0);
            if (c.offered < 0) continue;
            EXPECT_EQ(offer(i).indexLevel, c.offered);
            // Exactly one of the ten models may be on, the one whose index equals the offered
            // level.
            for (int level = 0; level < 10; ++level) {
                EXPECT_EQ(offer(i).listPlayer[static_cast<size_t>(level)]->activeSelf(), level == c.offered) << level;
            }
        }
        // A hidden offer must not save the table's -1 marker; the key still reads 0.
        EXPECT_EQ(prefs().getInt(game::keys::kIndexLevelOffer, 0), c.offered >= 0 ? c.offered : 0);
        // The next pass builds a whole new GameManager, so this one is removed first and a frame
        // is run.
        engine->destroy(gm.objectRef());
        engine->runFrame();
    }
}

// Only the melee list reaches level 4 here, yet the archer offer shows level 4 as well, because
// both kinds share the one level.
TEST_F(PlayerOfferTest, TappingOpensThePanelForTheOfferedHeroAndAMageOfferOpensTheArcherOne) {
    board({0, 1, 2, 3, 4}, {0});
    ctx.gameManager->CheckIndexLevelPlayerOffer();
    tap(1);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(panel().typePlayer, TYPE_PLAYER::ATK_FAR);
    EXPECT_EQ(panel().indexLevel, 4);
    EXPECT_EQ(panel().LogoPlayer_Img->sprite, "portrait_far_4");
    EXPECT_EQ(counter(), "(0/2)");
    // Levels count from 0, so level 4 lights five stars, indexes 0 to 4.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(panel().listStars[static_cast<size_t>(i)]->activeSelf(), i <= 4) << i;
    EXPECT_EQ(ctx.offerPanel.get(), &panel()) << "published once it started";

    panel().PressClose();
    offer(0).type_Player = TYPE_PLAYER::ATK_PHEP;
    tap(0);
    EXPECT_EQ(panel().typePlayer, TYPE_PLAYER::ATK_FAR);
    // No PressClose comes before the next tap: tapping another kind while the panel is open must
    // switch it over, portrait included.
    offer(0).type_Player = TYPE_PLAYER::ATK_NEAR;
    tap(0);
    EXPECT_EQ(panel().typePlayer, TYPE_PLAYER::ATK_NEAR);
    EXPECT_EQ(panel().LogoPlayer_Img->sprite, "portrait_near_4");
}

TEST_F(PlayerOfferTest, TwoVideosPlaceTheHeroOnTheFirstFreeCellAndCloseThePanel) {
    game::GameManager& gm = board({0, 1, 2, 3}, {0});
    makeAds();
    // With 2,0 taken the next cell handed out is 1,0, which is where the hero is expected below.
    gm.listInfoPlayer = {{2, 0, TYPE_PLAYER::ATK_NEAR, 0}};
    gm.CheckIndexLevelPlayerOffer();
    tap(0);

    watchVideo();
    EXPECT_EQ(counter(), "(1/2)");
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, 0), 1);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(gm.listInfoPlayer.size(), 1u);

    watchVideo();
    EXPECT_FALSE(panelOpen());
    // The label keeps the finished count while the saved counter is already back at 0; the next
    // tap refreshes the text. The -1 default below tells a stored 0 from a missing key.
    EXPECT_EQ(counter(), "(2/2)");
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, -1), 0);
    ASSERT_EQ(gm.listInfoPlayer.size(), 2u);
    EXPECT_EQ(gm.listInfoPlayer[1], (game::EntityInfoPlayer{1, 0, TYPE_PLAYER::ATK_NEAR, 3}));
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", 0), 2) << "each request is counted";

    tap(0);
    EXPECT_EQ(counter(), "(0/2)");
}

TEST_F(PlayerOfferTest, ProgressIsCountedPerKind) {
    board({0, 1, 2, 3}, {0});
    makeAds();
    ctx.gameManager->CheckIndexLevelPlayerOffer();
    tap(0);
    watchVideo();
    EXPECT_EQ(counter(), "(1/2)");
    panel().PressClose();
    tap(1);
    EXPECT_EQ(counter(), "(0/2)");
    tap(0);
    EXPECT_EQ(counter(), "(1/2)");
}

// Saved level 3 rises to 4 with the panel unopened, so the counters stay at 1. After a tap it
// rises from 4 to 5, and both counters drop to 0.
TEST_F(PlayerOfferTest, ARisingOfferResetsBothCountersOnlyOnceThePanelWasOpenedThisLoad) {
    game::GameManager& gm = board({0, 1, 2, 3}, {0});
    prefs().setInt(game::keys::kIndexLevelOffer, 3);
    prefs().setInt(game::keys::kCountVideoAdsOfferNear, 1);
    prefs().setInt(game::keys::kCountVideoAdsOfferFar, 1);

    gm.listUnlockedPlayerNear.push_back(4);
    gm.CheckIndexLevelPlayerOffer();  // the panel was not opened in this load
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, 0), 1);
    EXPECT_EQ(prefs().getInt(game::keys::kIndexLevelOffer, 0), 4);

    tap(0);
    EXPECT_EQ(counter(), "(1/2)");
    gm.listUnlockedPlayerFar.push_back(5);
    gm.CheckIndexLevelPlayerOffer();
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, -1), 0);
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferFar, -1), 0);
    // The panel is still open, so its text has to follow the reset without another tap.
    EXPECT_EQ(counter(), "(0/2)");
    EXPECT_EQ(offer(0).indexLevel, 5);

    prefs().setInt(game::keys::kCountVideoAdsOfferFar, 1);
    gm.CheckIndexLevelPlayerOffer();  // same level: nothing is reset
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferFar, 0), 1);
}

TEST_F(PlayerOfferTest, SecondVideoWithTheBoardFullKeepsTheFirstVideoAndThePanelOpen) {
    game::GameManager& gm = board({0, 1, 2, 3}, {0});
    makeAds();
    fillBoard(gm);
    gm.CheckIndexLevelPlayerOffer();
    tap(0);
    watchVideo();
    watchVideo();
    EXPECT_TRUE(panelOpen());
    // The second video is finished but has no cell to fill, so the count stays at 1 and a single
    // further video is enough once a cell is free.
    EXPECT_EQ(counter(), "(1/2)");
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, 0), 1);
    EXPECT_EQ(gm.listInfoPlayer.size(), 15u);

    gm.listInfoPlayer.pop_back();  // a cell comes free: the next video places the hero
    watchVideo();
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(gm.listInfoPlayer.back(), (game::EntityInfoPlayer{4, 2, TYPE_PLAYER::ATK_NEAR, 3}));
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, -1), 0);
}

TEST_F(PlayerOfferTest, VideoButtonAsksForTheOfferVideoAndAnUnfinishedOneChangesNothing) {
    board({0, 1, 2, 3}, {0});
    makeAds();
    ctx.gameManager->IsNoAds = true;  // the offer has no shortcut: a video is always shown
    ctx.gameManager->CheckIndexLevelPlayerOffer();
    tap(0);
    panel().PressClampOffer_VideoAds();
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::CLAMP_OFFER);
    EXPECT_EQ(service->screenState().placement, "UnlockPlayer");
    // Closed by hand before it finishes, the ad earns nothing, yet the request count below is
    // already 1 because it rises on asking.
    service->closeCurrentAd();
    watchToTheEnd();
    EXPECT_EQ(counter(), "(0/2)");
    EXPECT_EQ(prefs().getInt(game::keys::kCountVideoAdsOfferNear, 0), 0);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", 0), 1);

    outcomes.push(platform::RewardedOutcome::Fail);
    watchVideo();
    EXPECT_EQ(counter(), "(0/2)");
    EXPECT_TRUE(panelOpen());
}

TEST_F(PlayerOfferTest, OfferObjectsSitBesideTheBoardWithATappableChild) {
    board({0}, {0});
    ASSERT_EQ(refs.offers.size(), 2u);
    EXPECT_EQ(offer(0).type_Player, TYPE_PLAYER::ATK_NEAR);
    EXPECT_EQ(offer(1).type_Player, TYPE_PLAYER::ATK_FAR);
    EXPECT_LT(refs.offers[0]->position().x, -2.2f);
    EXPECT_GT(refs.offers[1]->position().x, 2.2f);
    for (size_t i = 0; i < 2; ++i) {
        const float z = refs.offers[i]->position().z;
        EXPECT_TRUE(z > -4.6f && z < -2.4f);
        // The tap target is a tagged child, not the offer object itself, so it is looked up by tag
        // and must carry the collider.
        eng::ObjectRef tapChild;
        for (const eng::ObjectRef& c : refs.offers[i]->children()) {
            if (c->compareTag("PlayerOffer")) tapChild = c;
        }
        ASSERT_TRUE(tapChild);
        EXPECT_NE(tapChild->getComponent<eng::BoxCollider>(), nullptr);
        EXPECT_EQ(offer(i).listPlayer.size(), 10u);
    }
    EXPECT_EQ(ctx.gameManager->IndexLvPlayerOffer_Panel, refs.panel);
    EXPECT_EQ(panel().unlockedPlayerControl.get(),
              ctx.gameManager->UnlockHeroPanel->getComponent<game::UnlockHeroGame>());
}

}  // namespace
