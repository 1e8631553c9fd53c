/*
 * Boots the game scene from a saved board and coin count, then presses the recruit buttons to see
 * when a rewarded video is asked for and what it grants. Saved data has to be written before
 * boot(), and the ad outcome queued before the press that starts the video. The grant arrives only
 * as frames run, so tests let the engine run before counting heroes.
 */
#include "game/board/returning_player.h"
#include "game/services/ads_manager.h"
#include "game/support/game_scene_fixture.h"

namespace {

using platform::RewardedOutcome;

class RewardedVideoTest : public GameSceneTest {
protected:
    void returning(const std::string& board, const std::string& coins) { saveReturningPlayer(prefs(), board, coins); }
};

// One coin short of the price of 50, the button swaps its coin label for the video icon. The
// request is counted at once, even though this video is closed early.
TEST_F(RewardedVideoTest, AWarriorTooDearAsksForTheGetNearVideoAndSpendsNothing) {
    returning("2,0,near,0", "49");
    boot();
    EXPECT_FALSE(gm().listCoinBuyPlayer[0]->object().activeSelf()) << "49 coins cannot pay 50";
    EXPECT_TRUE(gm().listObjVideoAdsPlayer[0]->activeSelf());
    adOutcomes.push(RewardedOutcome::Close);
    press("PressCreatePlayerNear");
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::GET_NEAR);
    EXPECT_EQ(ads->screenState().placement, "GetNear");
    EXPECT_EQ(gm().coinGame, 49);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer"), 1);
    engine->runFor(3.0);  // closed early: nothing is granted
    EXPECT_EQ(gm().listAllPlayer.size(), 1u);
    EXPECT_EQ(gm().coinGame, 49);
}

// The grant is two heroes, limited by the free cells: 1 + 2 = 3, but 14 + 1 = 15.
TEST_F(RewardedVideoTest, AWatchedVideoGrantsTwoWarriorsOrOneWhenOnlyOneCellIsFree) {
    const struct {
        const char* name;
        std::string board;
        size_t before, after;
    } cases[] = {
        {"plenty of room", "2,0,near,0", 1, 3},
        {"one cell free", [] {
             std::string b;
             for (int c = 0; c < 5; ++c) {
                 for (int r = 0; r < 3; ++r) {
                     // Leaving out 4,2 gives 14 records for 15 cells.
                     if (c == 4 && r == 2) continue;
                     b += (b.empty() ? "" : "_") + std::to_string(c) + "," + std::to_string(r) + ",far,0";
                 }
             }
             return b;
         }(),
         14, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returning(c.board, "0");
        boot();
        ASSERT_EQ(gm().listAllPlayer.size(), c.before);
        adOutcomes.push(RewardedOutcome::Complete);
        press("PressCreatePlayerNear");
        engine->runFor(5.0);
        EXPECT_EQ(gm().listAllPlayer.size(), c.after);
    }
}

// Zero coins would normally lead to a video, so the full board has to be noticed before the price
// is considered.
TEST_F(RewardedVideoTest, AFullBoardBuysNothingAndAsksForNoVideo) {
    std::string board;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) board += (board.empty() ? "" : "_") + std::to_string(c) + "," + std::to_string(r) + ",far,0";
    }
    returning(board, "0");
    boot();
    press("PressCreatePlayerNear");
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::NONE);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer"), 0);
}

// One outcome is queued for two presses. The second press replaces the stored purpose while the
// first video is still running, so its completion pays two archers and no warriors.
TEST_F(RewardedVideoTest, TwoRequestsInARowGrantOnlyThePurposeSetLast) {
    returning("2,0,near,0", "0");
    boot();
    adOutcomes.push(RewardedOutcome::Complete);
    press("PressCreatePlayerNear");  // the melee video starts...
    press("PressCreatePlayerFar");   // ...and the archer button asks again before it ends
    engine->runFor(6.0);
    int archers = 0, warriors = 0;
    // The conditional picks which counter the increment applies to; whatever is not an archer
    // counts as a warrior.
    for (const auto& h : gm().listAllPlayer) {
        (h->getComponent<game::PlayerController>()->typePlayer == game::TYPE_PLAYER::ATK_FAR ? archers : warriors)++;
    }
    EXPECT_EQ(warriors, 1) << "only the first-run warrior";
    EXPECT_EQ(archers, 2);
}

}  // namespace
