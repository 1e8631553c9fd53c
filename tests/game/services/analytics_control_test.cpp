// The analytics start-up in the splash and the game events after it, through the
// run's local analytics service: what reaches its record file is what was sent.
#include "game/services/analytics_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "game/support/services_scene_fixture.h"

namespace {

using Events = std::vector<std::string>;

class AnalyticsControlTest : public ServicesSceneTest {
protected:
    // Fights the loaded level until its result panel is up and has settled it.
    void fightToResult() {
        press("PressFight");
        ASSERT_TRUE(runUntilActive("WinGamePanel", 60.0) || runUntilActive("LoseGamePanel", 1.0));
        engine->runFrames(2);  // the panel settles the level when it starts
    }

    size_t analyticsControls() { return engine->findObjectsOfType<game::AnalyticsControl>().size(); }
};

// A ready service: the flag goes up during the splash, the default app is kept, and
// the first level's start event is "Level_Start_1", logged and reported once.
TEST_F(AnalyticsControlTest, AReadyServiceRaisesTheFlagAndTheFirstLevelStartIsReported) {
    makeRun();
    launch();
    EXPECT_FALSE(context.constance.IS_COMPLETE_ANALYTICS) << "the check answers later, on the service's thread";
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    EXPECT_TRUE(context.constance.IS_COMPLETE_ANALYTICS);
    const game::AnalyticsControl* control = context.analyticsControl.get();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->app());
    EXPECT_EQ(control->app()->name, "[DEFAULT]");

    engine->runFrames(5);
    EXPECT_EQ(analyticsEvents(), Events{"Level_Start_1"});
    EXPECT_EQ(logLinesWith("Analytics event: Level_Start_1").size(), 1u);
}

// The first level's start goes out while the check still runs (it takes longer than
// the splash): it is lost, not sent once the service is ready. The win after it,
// with the saved level already advanced, is "Level_Win_2".
TEST_F(AnalyticsControlTest, AnEventBeforeTheServiceIsReadyIsLostAndTheFirstWinIsLevelWin2) {
    makeRun(R"({"analytics": {"checkSeconds": 8}})");
    returningPlayer(0);
    launch();
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    EXPECT_FALSE(context.constance.IS_COMPLETE_ANALYTICS);
    engine->runFor(3.0);
    ASSERT_TRUE(context.constance.IS_COMPLETE_ANALYTICS);
    EXPECT_EQ(analyticsEvents(), Events{});

    fightToResult();
    EXPECT_TRUE(engine->find("WinGamePanel")->activeInHierarchy());
    EXPECT_EQ(analyticsEvents(), Events{"Level_Win_2"});
    EXPECT_TRUE(logLinesWith("Level_Start_").empty());
}

// A duel reports its start like any level, and its result by mode only.
TEST_F(AnalyticsControlTest, ADuelWinSendsWinModePvpAndNoLevelResult) {
    makeRun();
    returningPlayer(11);
    launch();
    context.constance.IS_MODE_PVP = true;  // as the matchmaking screen leaves it
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    fightToResult();
    ASSERT_TRUE(engine->find("WinGamePanel")->activeInHierarchy()) << "the strong hero should win the duel";
    EXPECT_EQ(analyticsEvents(), (Events{"Level_Start_12", "Win_Mode_PVP"}));
    EXPECT_EQ(store->getInt("level", -1), 11) << "a duel does not move the level";
}

// Every status but "available": one error line naming it, the flag stays down, and
// no game event is sent, neither the level's start nor its result.
class AnalyticsUnusable : public AnalyticsControlTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AnalyticsUnusable, LogsTheStatusOnceAndSendsNoGameEvent) {
    const std::string status = GetParam();
    makeRun(R"({"analytics": {"status": ")" + status + R"("}})");
    returningPlayer(1);
    launch();
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    fightToResult();
    engine->runFrames(5);

    EXPECT_FALSE(context.constance.IS_COMPLETE_ANALYTICS);
    EXPECT_FALSE(context.analyticsControl.get()->app());
    const auto lines = logLinesWith("AnalyticsControl:");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, eng::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("status " + status), std::string::npos) << lines[0].text;
    EXPECT_EQ(analyticsChecks(), 1u);
    EXPECT_EQ(analyticsEvents(), Events{});
    EXPECT_TRUE(logLinesWith("Analytics event").empty());
    EXPECT_GT(impressionReports(), 0u) << "the banner's revenue is still reported";
}

INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsUnusable,
                         ::testing::Values("unavailable", "missing", "disabled", "update_required"));

// One per run: a second splash load's copy removes itself without asking again, and
// the first one lives on through every game scene load.
TEST_F(AnalyticsControlTest, OnlyTheFirstCopyChecksAndItOutlivesSceneLoads) {
    makeRun();
    launch();
    const eng::ComponentRef<game::AnalyticsControl> first = context.analyticsControl;
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    launch();
    engine->runFrames(2);
    EXPECT_EQ(analyticsControls(), 1u);
    EXPECT_EQ(context.analyticsControl.get(), first.get());
    ASSERT_TRUE(runUntilScene(game::kSceneGame));
    engine->loadSceneNow(game::kSceneGame);
    engine->runFrames(2);
    EXPECT_EQ(analyticsControls(), 1u);
    EXPECT_NE(first.get(), nullptr);
    EXPECT_EQ(analyticsChecks(), 1u);
}

}  // namespace
