/*
 * Drives the ads manager against a local mediation service, frame by frame, and judges it by the
 * captured log, the game manager's hero list and the service's screen state. A reward request
 * stores its purpose in the manager, then asks for a video. When the reward arrives off the main
 * thread, the grant waits in the engine's action queue for the next frame. Log counts add up over
 * a whole test unless the capture is restarted, so later expectations include earlier lines.
 */
#include <thread>

#include "engine/time/wall_clock.h"
#include "game/scenes/build_ads.h"
#include "game/services/reward_dispatch.h"
#include "game/support/ads_unit_fixture.h"
#include "platform/adquality/local_ad_quality_service.h"
#include "platform/ads/ads_config.h"
#include "platform/attribution/local_attribution_service.h"

namespace {

using game::TYPE_PLAYER;
using game::TYPEREWARDVIDEO;

class AdsManagerTest : public AdsUnitTest {
protected:
    // Reads the hero list through the context, so makeGameManager() has to come first.
    size_t heroesOf(TYPE_PLAYER kind) {
        size_t n = 0;
        for (const auto& h : ctx.gameManager->listInfoPlayer) n += h.typePlayer == kind ? 1 : 0;
        return n;
    }
    // Counts matching lines, not matches: a line holding the fragment twice adds one.
    size_t linesWith(std::string_view fragment) {
        size_t n = 0;
        for (const auto& line : log.captured()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    // The purpose is stored even when the show then fails, because the field is set before the
    // manager is asked.
    void requestVideo(TYPEREWARDVIDEO purpose, const std::string& placement) {
        ads().currentTYPEREWARDVIDEO = purpose;
        ads().ShowRewardedAd(placement);
    }
};

TEST_F(AdsManagerTest, StartsTheServiceAndLoadsEveryKindOfAd) {
    makeAds();
    // Exactly one of each line is expected, so a load that is missing and a load that is repeated
    // both fail.
    for (const char* line : {"SdkInitializationCompletedEvent", "Start load Banner Ad...", "BannerAdLoadedEvent",
                             "InterstitialAdReadyEvent", "RewardedVideoAvailabilityChangedEvent value: True"}) {
        EXPECT_EQ(linesWith(line), 1u) << line;
    }
    EXPECT_TRUE(ads().IsLoadRewardedAd());
    EXPECT_TRUE(ads().IsLoadInterstitialAd());
    EXPECT_TRUE(ads().bannerAdsAvailable.load());
    EXPECT_TRUE(ads().ShowBanner());
    EXPECT_TRUE(service->screenState().bannerShown);
    ads().HideBanner();
    EXPECT_FALSE(service->screenState().bannerShown);
}

TEST_F(AdsManagerTest, OneManagerSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    // Every load of "Level" builds another ads manager, which is how the later copies come about.
    engine->registerScene("Level", [](eng::Engine& e) { game::buildAdsManager(e); });
    service = std::make_unique<platform::LocalMediationService>(platform::LocalAdsOptions{}, outcomes, log);
    engine->setService<platform::AdMediationService>(service.get());
    platform::AdsConfig config;
    config.appKey = "k-123-secret";
    engine->setService(&config);

    engine->loadSceneNow("Level");
    engine->runFor(1.0);
    game::AdsManager* first = ctx.adsManager.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->appKey, "k-123-secret");
    // Serves as a marker: a manager that was replaced or set up afresh by the reloads would not be
    // expected to still hold it.
    first->currentTYPEREWARDVIDEO = TYPEREWARDVIDEO::DAILY;

    for (int load = 0; load < 2; ++load) {
        engine->loadSceneNow("Level");
        // The copy gets two frames to remove itself before the managers are counted.
        engine->runFrames(2);
        EXPECT_EQ(ctx.adsManager.get(), first);
        EXPECT_EQ(engine->findObjectsOfType<game::AdsManager>().size(), 1u);
    }
    EXPECT_EQ(first->currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::DAILY) << "kept for the whole run";
    EXPECT_EQ(linesWith("SdkInitializationCompletedEvent"), 1u) << "the copies never start the service";
    EXPECT_EQ(linesWith("k-123-secret"), 0u) << "the key is never logged";
}

// A purpose belongs to the manager, not to the video. The video on screen was requested for
// GET_NEAR, but the failed second request has already overwritten the field, so its reward makes
// two ATK_FAR heroes and no ATK_NEAR.
TEST_F(AdsManagerTest, OnlyThePurposeSetLastIsGranted) {
    makeGameManager();
    makeAds();
    requestVideo(TYPEREWARDVIDEO::GET_NEAR, "GetNear");
    requestVideo(TYPEREWARDVIDEO::GET_FAR, "GetFar");  // fails: a video is on screen
    watchToTheEnd();
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_NEAR), 0u);
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_FAR), 2u);
    EXPECT_EQ(ads().currentTYPEREWARDVIDEO.load(), TYPEREWARDVIDEO::GET_FAR) << "never reset";
}

TEST_F(AdsManagerTest, RewardArrivesOffTheMainThreadAndRunsOnTheNextFrame) {
    game::GameManager& gm = makeGameManager();
    makeAds();
    requestVideo(TYPEREWARDVIDEO::GET_PHEP, "GetMage");
    // Already true straight after the request, before another frame has run.
    EXPECT_TRUE(resumeFromAds());
    // Run until the reward callback has queued the grant, then one frame more.
    for (int i = 0; i < 600 && engine->actions().pendingCount() == 0; ++i) engine->runFrame();
    // The loop above gives up after 600 frames, so a reward that never comes fails here instead of
    // hanging. At this point the grant is queued but has not run, hence no heroes yet.
    ASSERT_EQ(engine->actions().pendingCount(), 1u);
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_PHEP), 0u);
    engine->runFrame();
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_PHEP), 2u);
    // The fields start with column and row, so the pair stands in row 0, at column 2 and then
    // column 1.
    EXPECT_EQ(gm.listInfoPlayer[0], (game::EntityInfoPlayer{2, 0, TYPE_PLAYER::ATK_PHEP, 0}));
    EXPECT_EQ(gm.listInfoPlayer[1], (game::EntityInfoPlayer{1, 0, TYPE_PLAYER::ATK_PHEP, 0}));
}

TEST_F(AdsManagerTest, VideoClosedEarlyOrFailingGrantsNothingClearsResumeAndLoadsAnother) {
    makeGameManager();
    makeAds();
    const struct {
        platform::RewardedOutcome outcome;
        const char* line;
    } cases[] = {{platform::RewardedOutcome::Close, "RewardedVideoAdClosedEvent"},
                 {platform::RewardedOutcome::Fail, "RewardedVideoAdShowFailedEvent code: 510"}};
    for (const auto& c : cases) {
        // The outcome is queued before the request so that the coming video ends this way.
        outcomes.push(c.outcome);
        waitForVideo();
        requestVideo(TYPEREWARDVIDEO::GET_NEAR, "GetNear");
        watchToTheEnd();
        EXPECT_EQ(ctx.gameManager->listInfoPlayer.size(), 0u) << c.line;
        EXPECT_FALSE(resumeFromAds()) << c.line;
        EXPECT_EQ(linesWith(c.line), 1u);
        // The used video is gone and its replacement has not loaded yet; the second run below
        // gives it time to.
        EXPECT_FALSE(ads().IsLoadRewardedAd());
        engine->runFor(1.0);
        EXPECT_TRUE(ads().IsLoadRewardedAd()) << "a new video is loaded after " << c.line;
    }
    // The capture is not restarted between the cases, so this one check covers both.
    EXPECT_EQ(linesWith("RewardedVideoAdRewardedEvent"), 0u);
}

TEST_F(AdsManagerTest, RewardForHeroesWithoutAGameSceneGrantsNothing) {
    makeAds();
    requestVideo(TYPEREWARDVIDEO::GET_NEAR, "GetNear");
    watchToTheEnd();
    // The reward itself did arrive, so the empty queue below comes from having no game manager,
    // not from a video that failed to pay out.
    EXPECT_EQ(linesWith("RewardedVideoAdRewardedEvent"), 1u);
    EXPECT_EQ(engine->actions().pendingCount(), 0u);
    // With a board, the same reward makes two heroes, or as many as there are free cells.
    game::GameManager& gm = makeGameManager();
    // Fourteen heroes leave one cell free. The first reward places one of its two heroes there and
    // the second places none, so the count stays at 1.
    for (int i = 0; i < 14; ++i)
        gm.listInfoPlayer.push_back({gm.listPosContainerPlayer[static_cast<size_t>(i)].indexColumn,
                                     gm.listPosContainerPlayer[static_cast<size_t>(i)].indexRow, TYPE_PLAYER::ATK_FAR,
                                     0});
    // Called directly from the main thread: the heroes are checked with no frame in between.
    game::dispatchReward(*engine, TYPEREWARDVIDEO::GET_NEAR);
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_NEAR), 1u);
    game::dispatchReward(*engine, TYPEREWARDVIDEO::GET_NEAR);
    EXPECT_EQ(heroesOf(TYPE_PLAYER::ATK_NEAR), 1u);
}

// With no result panel open, the reward leaves a log line, which shows when it ran: one after the
// main-thread call, still one while the second is queued, two after the next frame.
TEST_F(AdsManagerTest, WinMultiplierRewardRunsAtOnceOnlyOnTheMainThread) {
    makeAds();
    ads().currentTYPEREWARDVIDEO = TYPEREWARDVIDEO::CLAMP_MUL;
    ads().GetReward();
    EXPECT_EQ(engine->actions().pendingCount(), 0u) << "ran inside the call";
    EXPECT_EQ(linesWith("multiplier reward arrived with no result panel open"), 1u);

    std::thread other([&] { ads().GetReward(); });
    // Joining first means the other thread's call has finished before the queue is inspected.
    other.join();
    EXPECT_EQ(engine->actions().pendingCount(), 1u) << "queued for the main thread";
    EXPECT_EQ(linesWith("multiplier reward arrived with no result panel open"), 1u);
    engine->runFrame();
    EXPECT_EQ(linesWith("multiplier reward arrived with no result panel open"), 2u);
}

TEST_F(AdsManagerTest, NoPurposeOrAnUnknownOneGrantsNothing) {
    makeAds();
    for (int value : {0, 15, -1, 99}) {
        ads().currentTYPEREWARDVIDEO = static_cast<TYPEREWARDVIDEO>(value);
        ads().GetReward();
        EXPECT_EQ(engine->actions().pendingCount(), 0u) << value;
    }
    engine->runFrame();
    // Such values are passed over silently, without even the message about an unwired reward.
    EXPECT_EQ(linesWith("no reward is wired"), 0u);
}

TEST_F(AdsManagerTest, FailedBannerRetriesEveryThreeSecondsAndShowBannerRequestsANewOne) {
    platform::LocalAdsOptions options;
    // With a fill rate of zero no banner load succeeds, which keeps the retries going.
    options.bannerFillRate = 0.0;
    makeAds(options);
    EXPECT_FALSE(ads().bannerAdsAvailable.load());
    EXPECT_EQ(linesWith("BannerAdLoadFailedEvent code: 606, description: No fill"), 1u);
    // The first load fails at about 0.65 s; retries load at about 3.65 s and 7.2 s,
    // each failing half a second later.
    engine->runFor(6.0);  // to 7 s
    // The three seconds run from the failure, not from the load, so a cycle takes about 3.5 s. By
    // 7 s there has been one retry and two failures; by 8 s the second retry has failed too.
    EXPECT_EQ(linesWith("Banner Ad Load Failed. Try again after 3s"), 1u);
    EXPECT_EQ(linesWith("BannerAdLoadFailedEvent"), 2u);
    engine->runFor(1.0);
    EXPECT_EQ(linesWith("Banner Ad Load Failed. Try again after 3s"), 2u);
    EXPECT_EQ(linesWith("BannerAdLoadFailedEvent"), 3u);

    ASSERT_FALSE(ads().bannerAdsAvailable.load());
    const size_t before = linesWith("Start load Banner Ad...");
    // Returns true although no banner is available. No frame runs between the two counts, so the
    // extra load comes from this call and not from a retry.
    EXPECT_TRUE(ads().ShowBanner());
    EXPECT_EQ(linesWith("Start load Banner Ad..."), before + 1);
    EXPECT_EQ(linesWith("Show Banner"), 1u);
}

TEST_F(AdsManagerTest, ABannerLoadedBeforeTheRetryCancelsIt) {
    makeAds();
    // The callbacks are called by hand to fix the timing: the retry is due three seconds after
    // this failure, the banner loads after one, and the run goes on to four, past the due time.
    ads().onBannerAdLoadFailed({606, "No fill"});
    engine->runFor(1.0);
    ads().onBannerAdLoaded();
    ads().bannerAdsAvailable = false;  // even if the flag reads false again, the old retry stays cancelled
    engine->runFor(3.0);
    EXPECT_EQ(linesWith("Banner Ad Load Failed. Try again after 3s"), 0u);
}

TEST_F(AdsManagerTest, InterstitialShowsReloadsAfterClosingAndRetriesFailedLoads) {
    makeAds();
    ads().ShowInterstitialAd("InterWin");
    EXPECT_TRUE(resumeFromAds());
    engine->runFrame();
    EXPECT_EQ(service->screenState().onScreen, platform::AdOnScreen::Interstitial);
    EXPECT_EQ(linesWith("InterstitialAdShowSucceededEvent"), 1u);
    watchToTheEnd();
    EXPECT_EQ(linesWith("InterstitialAdClosedEvent"), 1u);
    EXPECT_FALSE(resumeFromAds());
    engine->runFor(1.0);
    EXPECT_TRUE(ads().IsLoadInterstitialAd());

    // Only the report is made by hand; the interstitial loaded above is still in the service, so
    // the next show can use it.
    ads().onInterstitialAdLoadFailed({606, "No fill"});
    EXPECT_EQ(linesWith("InterstitialAdLoadFailedEvent code: 606, description: No fill"), 1u);
    ads().ShowInterstitialAd("InterWin");  // no readiness check: this one uses the loaded ad
    watchToTheEnd();
    EXPECT_EQ(linesWith("InterstitialAdClosedEvent"), 2u);
}

TEST_F(AdsManagerTest, ConsentAndPauseArePassedToTheService) {
    makeAds();
    prefs().setInt("IronSource_Consent", 0);
    ads().SetConsent();
    EXPECT_FALSE(service->consent());
    EXPECT_EQ(linesWith("Consent: False"), 1u);
    // A missing key counts as consent given; the stored 0 above counts as refused.
    prefs().deleteKey("IronSource_Consent");
    ads().SetConsent();
    EXPECT_TRUE(service->consent());

    ads().OnApplicationPause(true);
    EXPECT_TRUE(service->paused());
    EXPECT_EQ(linesWith("OnApplicationPause: True"), 1u);

    // The engine's application pause reaches the manager the same way.
    engine->setApplicationPaused(false);  // the engine was not paused: no change, no call
    EXPECT_EQ(linesWith("OnApplicationPause: False"), 0u);
    engine->setApplicationPaused(true);
    // Two, because the direct call above logged the first. That call bypassed the engine, whose
    // own state was still unpaused, so this pause is a real change.
    EXPECT_EQ(linesWith("OnApplicationPause: True"), 2u);
    engine->setApplicationPaused(false);
    EXPECT_FALSE(service->paused());
    EXPECT_EQ(linesWith("OnApplicationPause: False"), 1u);
}

// The ad-quality service starts with the app key and a listener that logs how it
// went; the attribution service's ad-revenue module starts with the manager.
TEST_F(AdsManagerTest, StartsAdQualityWithTheAppKeyAndTheAdRevenueModule) {
    const struct {
        const char* appKey;
        const char* line;
    } cases[] = {{"k-77-secret", "AdQualitySdkInit: adQualitySdkInitSuccess"},
                 {"", "AdQualitySdkInit: adQualitySdkInitFailed invalid_key, No app key was given."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A run of its own per case: the services first, so the engine goes before them.
        game::GameContext context;
        platform::LocalMediationService mediation(platform::LocalAdsOptions{}, outcomes, log);
        auto e = std::make_unique<eng::Engine>(eng::EngineConfig{}, log, store.get());
        eng::SettableWallClock wall(e->time());
        platform::LocalAdQualityService quality({}, wall, log);
        platform::LocalAttributionService attribution({}, wall, log);
        e->setService(&context);
        e->setService<platform::AdMediationService>(&mediation);
        e->setService<platform::AdQualityService>(&quality);
        e->setService<platform::AttributionService>(&attribution);
        // Frames are what advance the ad-quality service here, so its answer is awaited by running
        // the engine.
        e->addFrameHook([&quality](double now) { quality.tick(now); });
        auto& manager = e->createObject("AdsManager")->addComponent<game::AdsManager>();
        // The key is assigned after the component is added but before the first frame, in time for
        // the start-up that runFor() brings.
        manager.appKey = c.appKey;
        EXPECT_FALSE(attribution.adRevenueStarted());
        e->runFor(1.0);
        EXPECT_TRUE(attribution.adRevenueStarted());
        EXPECT_EQ(linesWith(c.line), 1u);
        EXPECT_EQ(linesWith("AdQualitySdkInit"), 1u) << "one answer, naming the listener";
        EXPECT_EQ(linesWith("k-77-secret"), 0u) << "the key is never logged";
        // The ad-quality and attribution services are declared after the engine and would be
        // destroyed before it at the end of the scope. Resetting it here tears it down while they
        // still exist.
        e.reset();
        log.startCapture();  // the next case counts afresh
    }
}

TEST_F(AdsManagerTest, WithoutAnAdServiceEverythingIsQuietlyOff) {
    game::GameManager& gm = makeGameManager();
    eng::ObjectRef object = engine->createObject("AdsManager");
    auto& a = object->addComponent<game::AdsManager>();
    engine->runFrames(3);
    EXPECT_FALSE(a.ShowBanner());
    requestVideo(TYPEREWARDVIDEO::GET_NEAR, "GetNear");
    engine->runFor(5.0);
    EXPECT_TRUE(gm.listInfoPlayer.empty());
    // One line for the whole run, although start-up, a banner and a video all went without a
    // service.
    EXPECT_EQ(linesWith("no ad service is registered"), 1u);
}

}  // namespace
