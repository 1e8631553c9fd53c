/*
 * Checks the three answers of the rewarded gate in one run: reward paid at once, video requested,
 * or no ad manager found.
 */
#include "game/services/rewarded_gate.h"

#include "game/support/ads_unit_fixture.h"

namespace {

using game::TYPEREWARDVIDEO;

using RewardedGate = AdsUnitTest;

TEST_F(RewardedGate, TakesTheNoAdsShortcutOnlyWhereThePurposeHasOne) {
    game::GameManager& gm = makeGameManager();
    makeAds();
    int granted = 0;
    auto reward = [&] { ++granted; };
    gm.IsNoAds = true;
    // With IsNoAds set and the last argument true, the reward runs inside the call, so no frame is
    // needed before counting it.
    EXPECT_EQ(game::rewardedGate(*engine, TYPEREWARDVIDEO::SKILL_ROBOT, "SkillRobot", reward, true),
              game::GateResult::RewardedNow);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::NONE);
    EXPECT_EQ(service->screenState().onScreen, platform::AdOnScreen::None);

    // IsNoAds is still true, but the false argument rules out the shortcut; granted stays 1
    // because the requested video has not paid yet.
    EXPECT_EQ(game::rewardedGate(*engine, TYPEREWARDVIDEO::DAILY, "Daily", reward, false),
              game::GateResult::VideoRequested);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::DAILY);
    EXPECT_EQ(service->screenState().placement, "Daily");

    // The same call as before now gives NoAdManager, since only the manager has gone.
    engine->destroy(ads().objectRef());
    engine->runFrame();
    EXPECT_EQ(game::rewardedGate(*engine, TYPEREWARDVIDEO::DAILY, "Daily", reward, false),
              game::GateResult::NoAdManager);
}

}  // namespace
