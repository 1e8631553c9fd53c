#include "game/levels/duel_scene_fixture.h"
#include "game/services/ads_manager.h"
#include "game/services/reward_dispatch.h"

namespace {

using platform::RewardedOutcome;

class DuelEntryTest : public DuelSceneTest {};

// Below displayed level 11 the duel button is off and shows its caption; from 11 on,
// on a fresh save, it is on, highlighted, pointed at, and the unlock panel opens.
TEST_F(DuelEntryTest, TheDuelButtonOpensAtDisplayedLevelEleven) {
    const struct {
        int saved;
        bool open;
    } cases[] = {{9, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("displayed level " + std::to_string(c.saved + 1));
        returning(c.saved);
        boot();
        EXPECT_EQ(duelButton().interactable, c.open);
        EXPECT_EQ(shown(gm().UnlockPVP_Txt->object().ref()), !c.open);
        EXPECT_EQ(shown(gm().EffectPVP), c.open);
        EXPECT_EQ(shown(gm().HandTutorialPVP), c.open);
        EXPECT_EQ(shown(gm().PanelUnlockPVP), c.open);
        EXPECT_FALSE(shown(gm().FindUserPVPPanel));
        if (!c.open) {
            EXPECT_FALSE(engine->ui().click(*engine->find("PressPVP").get())) << "a disabled button clicked";
        }
    }
}

// Closing without the video: the panel stops opening by itself, the mode stays
// locked, and the duel button brings the panel back.
TEST_F(DuelEntryTest, ClosingTheUnlockPanelKeepsTheModeLocked) {
    returning(10);
    boot();
    ASSERT_TRUE(shown(gm().PanelUnlockPVP));
    press("PressCloseUnlockPVP");
    EXPECT_FALSE(shown(gm().PanelUnlockPVP));
    EXPECT_EQ(prefs().getInt("UnlockPVP", 0), 1);
    EXPECT_EQ(prefs().getInt("IsUnlockPVPRV", 0), 0);

    boot();  // the next level load
    EXPECT_FALSE(shown(gm().PanelUnlockPVP));
    EXPECT_TRUE(shown(gm().HandTutorialPVP)) << "the hand stays until the mode is unlocked";
    press("PressPVP");
    EXPECT_TRUE(shown(gm().PanelUnlockPVP));
    EXPECT_FALSE(shown(gm().FindUserPVPPanel));
}

// The unlock video opens matchmaking as soon as it pays; from then on the duel
// button goes straight to matchmaking.
TEST_F(DuelEntryTest, TheUnlockVideoOpensMatchmakingAndLaterPressesSkipThePanel) {
    returning(10);
    boot();
    adOutcomes.push(RewardedOutcome::Complete);
    press("PressUnlockPVP_VideoAds");
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::UNLOCK_PVP);
    EXPECT_EQ(ads->screenState().placement, "RV_UNLOCK_PVP");
    ASSERT_TRUE(runUntil([&] { return shown(gm().FindUserPVPPanel); }, 10.0));
    EXPECT_FALSE(shown(gm().PanelUnlockPVP));
    EXPECT_FALSE(shown(gm().HandTutorialPVP));
    EXPECT_FALSE(shown(gm().CheckInternet_Panel));
    for (const char* key : {"UnlockPVP", "IsUnlockPVPRV", "HandTutorialPVP"})
        EXPECT_EQ(prefs().getInt(key, 0), 1) << key;

    boot();  // a normal level again, before the duel is loaded
    EXPECT_FALSE(context.constance.IS_MODE_PVP);
    EXPECT_FALSE(shown(gm().PanelUnlockPVP));
    EXPECT_FALSE(shown(gm().HandTutorialPVP));
    press("PressPVP");
    EXPECT_TRUE(shown(gm().FindUserPVPPanel));
    EXPECT_FALSE(shown(gm().PanelUnlockPVP));
}

TEST_F(DuelEntryTest, AVideoClosedEarlyGrantsNothing) {
    returning(10);
    boot();
    adOutcomes.push(RewardedOutcome::Close);
    press("PressUnlockPVP_VideoAds");
    engine->runFor(5.0);
    EXPECT_TRUE(shown(gm().PanelUnlockPVP));
    EXPECT_FALSE(shown(gm().FindUserPVPPanel));
    EXPECT_EQ(prefs().getInt("IsUnlockPVPRV", 0), 0);
    EXPECT_EQ(prefs().getInt("UnlockPVP", 0), 0);
}

TEST_F(DuelEntryTest, TheNoAdsSwitchUnlocksWithoutAVideo) {
    context.noAds = true;
    returning(10);
    boot();
    press("PressUnlockPVP_VideoAds");
    EXPECT_TRUE(shown(gm().FindUserPVPPanel));
    EXPECT_EQ(prefs().getInt("IsUnlockPVPRV", 0), 1);
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::NONE);
}

// No network (or no way to ask): the popup opens instead, the unlock is kept, and
// once connected the duel button goes to matchmaking without another video.
TEST_F(DuelEntryTest, WithNoNetworkThePopupOpensAndTheUnlockIsKept) {
    const struct {
        const char* name;
        bool registerQuery;
    } cases[] = {{"the device reports no network", true}, {"no reachability query", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"UnlockPVP", "IsUnlockPVPRV", "HandTutorialPVP"}) prefs().setInt(key, 0);
        network.setReachable(false);
        engine->setService<platform::NetworkReachability>(c.registerQuery ? &network : nullptr);
        returning(10);
        boot();
        adOutcomes.push(RewardedOutcome::Complete);
        press("PressUnlockPVP_VideoAds");
        ASSERT_TRUE(runUntil([&] { return shown(gm().CheckInternet_Panel); }, 10.0));
        EXPECT_FALSE(shown(gm().FindUserPVPPanel));
        EXPECT_FALSE(shown(gm().PanelUnlockPVP));
        for (const char* key : {"UnlockPVP", "IsUnlockPVPRV", "HandTutorialPVP"}) EXPECT_EQ(prefs().getInt(key, 0), 1);

        press("PressCloseInternet");
        EXPECT_FALSE(shown(gm().CheckInternet_Panel));
        network.setReachable(true);
        engine->setService<platform::NetworkReachability>(&network);
        press("PressPVP");
        EXPECT_TRUE(shown(gm().FindUserPVPPanel));
        EXPECT_FALSE(shown(gm().PanelUnlockPVP));
    }
}

// The reward table reaches the live scene's manager, and does nothing without one.
TEST_F(DuelEntryTest, TheRewardDispatchRunsTheUnlockReward) {
    ASSERT_NE(game::rewardOperation(*engine, game::TYPEREWARDVIDEO::UNLOCK_PVP), nullptr);
    game::dispatchReward(*engine, game::TYPEREWARDVIDEO::UNLOCK_PVP);  // no scene yet
    EXPECT_EQ(prefs().getInt("IsUnlockPVPRV", 0), 0);
    returning(10);
    boot();
    game::dispatchReward(*engine, game::TYPEREWARDVIDEO::UNLOCK_PVP);
    EXPECT_EQ(prefs().getInt("IsUnlockPVPRV", 0), 1);
    EXPECT_TRUE(shown(gm().FindUserPVPPanel));
}

}  // namespace
