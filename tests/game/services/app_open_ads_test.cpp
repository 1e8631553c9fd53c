#include <memory>
#include <string>
#include <vector>

#include "game/core/game_context.h"
#include "game/services/ads_manager.h"
#include "game/services/app_open_ad_launcher.h"
#include "game/services/app_open_ad_manager.h"
#include "game/support/shell_fixture.h"
#include "platform/appopen/local_app_open_service.h"
#include "platform/config/services_config.h"

namespace {

// A launch through the real splash scene with the local app-open service (ad units
// named as a deployment would set them), ticked by the engine's frames as a run does.
class AppOpenAdsTest : public ShellTest {
protected:
    AppOpenAdsTest() {
        config.appOpen.tiers = {{{"ao-unit-one", 1.0}, {"ao-unit-two", 1.0}, {"ao-unit-three", 1.0}}};
        engine->setService<platform::ServicesConfig>(&config);
    }
    // The engine goes first: its teardown detaches the manager from the service.
    ~AppOpenAdsTest() override { engine.reset(); }

    // The service with these fill rates, tier 1 to 3; then the launch.
    void launchWith(double fill1, double fill2, double fill3) {
        config.appOpen.tiers[0].fillRate = fill1;
        config.appOpen.tiers[1].fillRate = fill2;
        config.appOpen.tiers[2].fillRate = fill3;
        appOpen = std::make_unique<platform::LocalAppOpenService>(config.appOpen, *wallClock, log);
        engine->setService<platform::AppOpenAdService>(appOpen.get());
        engine->addFrameHook([this](double now) { appOpen->tick(now); });
        launch();
    }

    game::AppOpenAdManager& manager() { return game::AppOpenAdManager::Instance(*engine); }

    size_t linesWith(std::string_view fragment) {
        size_t n = 0;
        for (const auto& line : log.captured()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    // The app-open lines of the log, in order.
    std::vector<std::string> appOpenLines() {
        std::vector<std::string> out;
        for (const auto& line : log.captured()) {
            for (const char* fragment :
                 {"Open App Ads Tier", "Failed to load the ad", "app open ad", "Failed to present"}) {
                if (line.text.find(fragment) != std::string::npos) {
                    out.push_back(line.text);
                    break;
                }
            }
        }
        return out;
    }

    // The application goes to the background and comes back, between two frames.
    void pauseAndResume() {
        engine->setApplicationPaused(true);
        engine->setApplicationPaused(false);
        engine->runFrames(2);  // what the show answers
    }

    // Runs until the ad on screen has gone and the next one has loaded (not shown).
    void closeAdAndReload() {
        appOpen->closeCurrentAd();
        engine->runFor(1.0);
    }

    platform::ServicesConfig config;
    std::unique_ptr<platform::LocalAppOpenService> appOpen;
};

TEST_F(AppOpenAdsTest, TheFirstAdOfTheRunIsShownOnceAndLaterOnesWaitForAResume) {
    launchWith(1, 1, 1);
    engine->runFor(1.0);
    EXPECT_TRUE(appOpen->screenState().onScreen) << "shown as soon as it loaded, over the splash";
    EXPECT_EQ(linesWith("Displayed app open ad"), 1u);
    EXPECT_EQ(linesWith("Recorded ad impression"), 1u);
    EXPECT_EQ(linesWith("Received paid event. (currency: USD, value: 1500"), 1u);
    EXPECT_TRUE(manager().isShowingAd.load());
    ASSERT_TRUE(runUntilGameScene()) << "the splash's own timer is not held up";

    // It closes by itself; the next ad loads from tier 1 and waits.
    for (int i = 0; i < 600 && appOpen->screenState().onScreen; ++i) engine->runFrame();
    engine->runFor(1.0);
    EXPECT_EQ(linesWith("Closed app open ad"), 1u);
    EXPECT_FALSE(manager().isShowingAd.load());
    EXPECT_TRUE(manager().IsAdAvailable());
    EXPECT_FALSE(appOpen->screenState().onScreen);
    EXPECT_EQ(linesWith("Start request Open App Ads Tier 1"), 2u);

    // The splash again (a second launch in the same process): its launcher copy
    // goes, the service is not started twice and nothing new is shown at once.
    engine->loadSceneNow(game::kSceneSplash);
    engine->runFor(1.0);
    EXPECT_EQ(engine->findObjectsOfType<game::AppOpenAdLauncher>().size(), 1u);
    EXPECT_EQ(linesWith("Start request Open App Ads Tier"), 2u);
    EXPECT_EQ(linesWith("Displayed app open ad"), 1u);

    pauseAndResume();
    EXPECT_TRUE(appOpen->screenState().onScreen) << "a resume shows the waiting ad";
    EXPECT_EQ(linesWith("Displayed app open ad"), 2u);
    for (const auto& line : log.captured()) EXPECT_EQ(line.text.find("ao-unit"), std::string::npos) << line.text;
}

TEST_F(AppOpenAdsTest, TiersOneAndTwoFailingShowTierThreeAndTheNextRequestStartsAtTierOne) {
    launchWith(0, 0, 1);
    engine->runFor(3.0);
    EXPECT_EQ(appOpenLines(), (std::vector<std::string>{
                                  "Start request Open App Ads Tier 1",
                                  "Failed to load the ad. (reason: No fill.), tier 1",
                                  "Start request Open App Ads Tier 2",
                                  "Failed to load the ad. (reason: No fill.), tier 2",
                                  "Start request Open App Ads Tier 3",
                                  "Displayed app open ad",
                              }));
    EXPECT_EQ(manager().tierIndex.load(), 1);

    closeAdAndReload();
    const std::vector<std::string> lines = appOpenLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[6], "Closed app open ad");
    EXPECT_EQ(lines[7], "Start request Open App Ads Tier 1");
}

TEST_F(AppOpenAdsTest, AllThreeTiersFailingLeaveNoAdAndNoFurtherRequest) {
    launchWith(0, 0, 0);
    engine->runFor(3.0);
    EXPECT_EQ(linesWith("Start request Open App Ads Tier"), 3u);
    EXPECT_EQ(linesWith("Failed to load the ad. (reason: No fill.), tier 3"), 1u);
    EXPECT_EQ(manager().tierIndex.load(), 1);
    EXPECT_FALSE(manager().IsAdAvailable());

    engine->runFor(30.0);
    pauseAndResume();
    engine->runFor(5.0);
    EXPECT_EQ(linesWith("Start request Open App Ads Tier"), 3u) << "nothing asks again by itself";
    EXPECT_EQ(linesWith("Displayed app open ad"), 0u);
    EXPECT_EQ(appOpen->pendingCallbacks(), 0u);
}

// Coming back from the ad manager's own full-screen ad shows no app-open ad until
// that ad has closed.
TEST_F(AppOpenAdsTest, NoAdOnAResumeWhileARewardedVideoOrInterstitialIsUp) {
    launchWith(1, 1, 1);
    engine->runFor(1.0);
    closeAdAndReload();
    ASSERT_TRUE(manager().IsAdAvailable());
    game::AdsManager* adsManager = context.adsManager.get();
    ASSERT_NE(adsManager, nullptr);

    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
        const size_t shown = linesWith("Displayed app open ad");
        if (rewarded) {
            adsManager->ShowRewardedAd("GetNear");
        } else {
            adsManager->ShowInterstitialAd("InterWin");
        }
        engine->runFrame();
        EXPECT_TRUE(manager().ResumeFromAds.load());
        pauseAndResume();
        EXPECT_EQ(linesWith("Displayed app open ad"), shown);
        EXPECT_FALSE(appOpen->screenState().onScreen);

        for (int i = 0; i < 600 && ads->screenState().onScreen != platform::AdOnScreen::None; ++i) {
            engine->runFrame();
        }
        engine->runFrames(2);
        EXPECT_FALSE(manager().ResumeFromAds.load()) << "cleared when the ad closed";
        pauseAndResume();
        EXPECT_EQ(linesWith("Displayed app open ad"), shown + 1) << "the next resume shows it";
        closeAdAndReload();
    }
}

TEST_F(AppOpenAdsTest, AResumeShowsAnAdOnlyWhileItIsFewerThanFourHoursOld) {
    launchWith(1, 1, 1);
    engine->runFor(1.0);
    closeAdAndReload();
    const struct {
        double hours;
        bool shown;
    } cases[] = {{3.9, true}, {5.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        ASSERT_TRUE(manager().ad.load());
        engine->setApplicationPaused(true);
        ASSERT_TRUE(wallClock->move(c.hours * 3600.0));
        engine->setApplicationPaused(false);
        engine->runFrames(2);
        EXPECT_EQ(appOpen->screenState().onScreen, c.shown);
        if (c.shown) closeAdAndReload();
    }
    // The old ad stays where it is: nothing replaces it by itself.
    engine->runFor(10.0);
    EXPECT_TRUE(manager().ad.load());
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_EQ(linesWith("Displayed app open ad"), 2u);
}

}  // namespace
