/*
 * Tests the local ad mediation service by calling it as a game would and moving its clock with
 * tick. Calls such as init, load and show queue their callbacks; a later tick delivers those that
 * are due, on another thread, to a recorder whose event list is compared with the expected order.
 * Time is whatever number the test passes to tick, so waits and video lengths pass without
 * sleeping. Further tests read back the event record on disk, the impression data, and the effect
 * of consent, pause and changed simulation settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/log/log.h"
#include "platform/ads/local_mediation_service.h"
#include "support/named_pipe.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using platform::AdOnScreen;
using platform::RewardedOutcome;

// Writes down every callback with the thread it arrived on.
class Recorder : public platform::SdkInitListener,
                 public platform::ImpressionListener,
                 public platform::BannerAdListener,
                 public platform::InterstitialAdListener,
                 public platform::RewardedVideoAdListener {
public:
    std::vector<std::string> events;
    // Gets one entry per event and is not emptied by take(), so its indexes match those of events
    // only until the first take().
    std::vector<std::thread::id> threads;

    void onSdkInitializationCompleted() override { add("init"); }
    void onImpressionDataReady(const platform::AdImpressionData& d) override { add("impression " + d.adUnit); }
    void onImpressionSuccess(const platform::AdImpressionData&) override {}
    void onBannerAdLoaded() override { add("banner loaded"); }
    void onBannerAdLoadFailed(const platform::AdError& e) override { add("banner failed " + code(e)); }
    void onBannerAdClicked() override { add("banner clicked"); }
    void onBannerAdScreenPresented() override {}
    void onBannerAdScreenDismissed() override {}
    void onBannerAdLeftApplication() override {}
    void onInterstitialAdReady() override { add("inter ready"); }
    void onInterstitialAdLoadFailed(const platform::AdError& e) override { add("inter failed " + code(e)); }
    void onInterstitialAdShowSucceeded() override { add("inter shown"); }
    void onInterstitialAdShowFailed(const platform::AdError& e) override { add("inter show failed " + code(e)); }
    void onInterstitialAdClicked() override {}
    void onInterstitialAdOpened() override { add("inter opened"); }
    void onInterstitialAdClosed() override { add("inter closed"); }
    void onRewardedVideoAdOpened() override { add("opened"); }
    void onRewardedVideoAdClicked(const platform::AdPlacementInfo&) override {}
    void onRewardedVideoAdClosed() override { add("closed"); }
    void onRewardedVideoAvailabilityChanged(bool a) override { add(a ? "available" : "unavailable"); }
    void onRewardedVideoAdStarted() override { add("started"); }
    void onRewardedVideoAdEnded() override { add("ended"); }
    void onRewardedVideoAdRewarded(const platform::AdPlacementInfo& p) override { add("rewarded " + p.placementName); }
    void onRewardedVideoAdShowFailed(const platform::AdError& e) override { add("show failed " + code(e)); }
    void onRewardedVideoAdLoadFailed(const platform::AdError& e) override { add("load failed " + code(e)); }

    // Swapping leaves events empty, so the next comparison sees only what arrived after this call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

private:
    static std::string code(const platform::AdError& e) { return std::to_string(e.code); }
    // Runs on the service's delivery thread without a lock. The tests read the lists straight
    // after tick returns, so tick has to finish delivering before it returns.
    void add(std::string e) {
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
};

using Events = std::vector<std::string>;

class LocalAdServiceTest : public ::testing::Test {
protected:
    LocalAdServiceTest() { log.setEchoToStderr(false); }

    // Replaces any earlier service, so one test can start over with other options. The recorder,
    // the log and the scripted outcomes are shared by the services and keep their content. Without
    // init, the service sends no "init" event, which some tests rely on.
    platform::LocalMediationService& make(platform::LocalAdsOptions options = {}) {
        service = std::make_unique<platform::LocalMediationService>(options, outcomes, log);
        service->addSdkInitListener(&rec);
        service->addImpressionListener(&rec);
        service->addBannerListener(&rec);
        service->addInterstitialListener(&rec);
        service->addRewardedVideoListener(&rec);
        return *service;
    }
    // A started service with a rewarded video and an interstitial loaded, at t = 1.
    platform::LocalMediationService& ready(platform::LocalAdsOptions options = {}) {
        make(options);
        service->init("key", {});
        service->loadRewardedVideo();
        service->loadInterstitial();
        service->tick(1.0);
        // Drops the start-up and load events, so a test's first comparison begins with its own
        // calls.
        rec.take();
        return *service;
    }

    eng::Log log;
    platform::ScriptedAdOutcomes outcomes;
    Recorder rec;
    // Declared last and so destroyed first: the service was given the log, the outcomes and the
    // recorder, and these must outlive it.
    std::unique_ptr<platform::LocalMediationService> service;
};

// The first tick comes too early for both callbacks, at 0.05; by 0.6 both are due and arrive in
// the order of the calls.
TEST_F(LocalAdServiceTest, CallbacksArriveOnlyDuringTickAndOnAnotherThread) {
    make();
    service->init("key", {});
    service->loadRewardedVideo();
    EXPECT_TRUE(rec.events.empty()) << "nothing inside the calls";
    service->tick(0.05);
    EXPECT_TRUE(rec.events.empty()) << "nothing before it is due";
    service->tick(0.6);
    EXPECT_EQ(rec.events, (Events{"init", "available"}));
    for (const std::thread::id& t : rec.threads) EXPECT_NE(t, std::this_thread::get_id());
}

TEST_F(LocalAdServiceTest, RewardedVideoEndsAsTheScriptedOutcomeSays) {
    // An empty script must end like Complete, with the reward between "ended" and "closed". Close
    // gives "closed" alone and no reward. Fail never opens the video: it reports the failure and
    // that the video is gone, and nothing follows later.
    const struct {
        std::vector<RewardedOutcome> script;  // empty: the headless default
        Events atShow, atEnd;
    } cases[] = {
        {{},
         {"opened", "unavailable", "started", "impression rewarded_video"},
         {"ended", "rewarded GetNear", "closed"}},
        {{RewardedOutcome::Complete},
         {"opened", "unavailable", "started", "impression rewarded_video"},
         {"ended", "rewarded GetNear", "closed"}},
        {{RewardedOutcome::Close}, {"opened", "unavailable", "started", "impression rewarded_video"}, {"closed"}},
        {{RewardedOutcome::Fail}, {"show failed 510", "unavailable"}, {}},
    };
    for (const auto& c : cases) {
        // A new service for each case sets the clock back to t = 1, with a video loaded.
        ready();
        for (RewardedOutcome o : c.script) outcomes.push(o);
        service->showRewardedVideo("GetNear");
        // The state changes inside the call, while the "unavailable" callback still waits for the
        // next tick.
        EXPECT_FALSE(service->isRewardedVideoAvailable());
        service->tick(1.0);
        EXPECT_EQ(rec.take(), c.atShow);
        service->tick(1.5);
        EXPECT_TRUE(rec.events.empty()) << "a video stays on screen for a while";
        service->tick(10.0);
        const Events all = rec.take();
        EXPECT_EQ(all, c.atEnd);
        EXPECT_EQ(service->screenState().onScreen, AdOnScreen::None);
        // The outcomes outlive the service, so one left unused would decide the show of the next
        // case.
        EXPECT_EQ(outcomes.pending(), 0u);
    }
}

TEST_F(LocalAdServiceTest, FrontEndSeesTheCountdownAndCanCloseOrFinishTheVideo) {
    // The video is shown at t = 1 and is to end at t = 4, so at t = 2 the countdown stands at 2.0
    // seconds.
    ready();
    service->showRewardedVideo("SpinLucky");
    service->tick(2.0);
    platform::AdScreenState s = service->screenState();
    EXPECT_EQ(s.onScreen, AdOnScreen::RewardedVideo);
    EXPECT_EQ(s.placement, "SpinLucky");
    EXPECT_DOUBLE_EQ(s.remainingSeconds, 2.0);
    rec.take();
    service->closeCurrentAd();
    // The clock does not need to move: closing queues its callback for the current time, and a
    // tick at the same 2.0 delivers it.
    service->tick(2.0);
    EXPECT_EQ(rec.take(), (Events{"closed"}));
    // Well past t = 4, where the closed video would have ended by itself with a reward.
    service->tick(20.0);
    EXPECT_TRUE(rec.take().empty()) << "the planned end was cancelled";

    service->loadRewardedVideo();
    service->tick(21.0);
    service->showRewardedVideo("Daily");
    service->tick(21.0);
    rec.take();
    // Finishing gives the same events as a full run, reward included, but at t = 21 instead of
    // when the video's time is up.
    service->finishCurrentAd();
    service->tick(21.0);
    EXPECT_EQ(rec.take(), (Events{"ended", "rewarded Daily", "closed"}));
}

TEST_F(LocalAdServiceTest, ShowingWithNothingLoadedOrAnotherAdOnScreenFails) {
    // Nothing has been loaded yet, so both shows fail. The failures are due at once, but they
    // still wait for a tick, even one at 0.0.
    make();
    service->showRewardedVideo("GetFar");
    service->showInterstitial("InterWin");
    service->tick(0.0);
    EXPECT_EQ(rec.take(), (Events{"show failed 509", "inter show failed 509"}));

    // Now both ads are loaded and the interstitial goes first. The video is refused with 520, not
    // 509, because the screen is taken; the interstitial itself runs on and closes by t = 3.
    ready();
    service->showInterstitial("InterWin");
    service->showRewardedVideo("GetFar");
    service->tick(1.0);
    EXPECT_EQ(rec.take(), (Events{"inter opened", "inter shown", "impression interstitial", "show failed 520"}));
    EXPECT_EQ(service->screenState().onScreen, AdOnScreen::Interstitial);
    service->tick(3.0);
    EXPECT_EQ(rec.take(), (Events{"inter closed"}));
    EXPECT_TRUE(service->isRewardedVideoAvailable()) << "the refused show did not use the video";
}

TEST_F(LocalAdServiceTest, LoadsFailAtTheConfiguredRateFromTheirOwnSeed) {
    // Turns 40 loads into a string with one character per load: '1' for a video, '0' for a
    // failure. Equal seeds must give equal strings, which makes a run repeatable.
    auto draws = [&](uint64_t seed) {
        platform::LocalAdsOptions o;
        o.seed = seed;
        o.rewardedFillRate = 0.5;
        make(o);
        std::string fills;
        for (int i = 0; i < 40; ++i) {
            service->loadRewardedVideo();
            // Each round lasts one second, which is longer than the default load takes, so the
            // result arrives within its own round.
            service->tick(i + 1.0);
            const Events e = rec.take();
            // Counts a fill only if "available" is the sole event. That holds from the first round
            // on because init is not called here; its "init" event would otherwise arrive together
            // with the first load result.
            fills += e.size() == 1 && e[0] == "available" ? '1' : '0';
            // Uses up a loaded video, so every round begins with none available. The tick at the
            // same time flushes the events of the show, and take() keeps them out of the next
            // round's count.
            if (service->isRewardedVideoAvailable()) {
                service->showRewardedVideo("x");
                service->finishCurrentAd();
                service->tick(i + 1.0);
                rec.take();
            }
        }
        return fills;
    };
    const std::string a = draws(7);
    EXPECT_EQ(a, draws(7));
    EXPECT_NE(a, draws(8));
    // At a rate of 0.5 both results must occur; a string of a single character would mean that the
    // rate is ignored.
    EXPECT_NE(a.find('0'), std::string::npos);
    EXPECT_NE(a.find('1'), std::string::npos);

    // A rate of 0.0 makes every load fail, so all three formats report 606, in the order in which
    // they were asked for.
    platform::LocalAdsOptions never;
    never.bannerFillRate = 0.0;
    never.interstitialFillRate = 0.0;
    never.rewardedFillRate = 0.0;
    make(never);
    service->loadBanner(platform::BannerSize::Smart, platform::BannerPosition::Bottom);
    service->loadInterstitial();
    service->loadRewardedVideo();
    service->tick(1.0);
    EXPECT_EQ(rec.take(), (Events{"banner failed 606", "inter failed 606", "load failed 606"}));
}

TEST_F(LocalAdServiceTest, BannerShowsOnceLoadedAndWanted) {
    make();
    // Asking for the banner before it is loaded shows nothing yet, but the wish is kept: the
    // banner appears once the load is done, without a second call. Hiding it works at once,
    // without a tick.
    service->displayBanner();
    EXPECT_FALSE(service->screenState().bannerShown);
    service->loadBanner(platform::BannerSize::Smart, platform::BannerPosition::Bottom);
    service->tick(1.0);
    EXPECT_TRUE(service->screenState().bannerShown);
    service->hideBanner();
    EXPECT_FALSE(service->screenState().bannerShown);
}

TEST_F(LocalAdServiceTest, CallbacksMayCallBackIntoTheService) {
    // What the ad manager does: a closed video asks for the next one from inside the callback.
    struct Reloader : platform::RewardedVideoAdListener {
        platform::LocalMediationService* s = nullptr;
        int closed = 0;
        void onRewardedVideoAdOpened() override {}
        void onRewardedVideoAdClicked(const platform::AdPlacementInfo&) override {}
        void onRewardedVideoAdClosed() override {
            ++closed;
            // Calls the service while it is in the middle of delivering callbacks. A service that
            // held a plain mutex during delivery, or walked its queue without expecting it to
            // grow, would break here.
            s->loadRewardedVideo();
        }
        void onRewardedVideoAvailabilityChanged(bool) override {}
        void onRewardedVideoAdStarted() override {}
        void onRewardedVideoAdEnded() override {}
        void onRewardedVideoAdRewarded(const platform::AdPlacementInfo&) override {}
        void onRewardedVideoAdShowFailed(const platform::AdError&) override {}
        void onRewardedVideoAdLoadFailed(const platform::AdError&) override {}
    } reloader;
    ready();
    // Set before the listener is added, since the callback uses the pointer unchecked.
    reloader.s = service.get();
    service->addRewardedVideoListener(&reloader);
    service->showRewardedVideo("a");
    // The video runs from t = 1 to t = 4, so this tick delivers "closed" and with it starts the
    // new load. That load is not finished within the same tick; the one at 6.0 completes it.
    service->tick(5.0);
    EXPECT_EQ(reloader.closed, 1);
    EXPECT_FALSE(service->isRewardedVideoAvailable());
    service->tick(6.0);
    EXPECT_TRUE(service->isRewardedVideoAvailable());
    // The listener is a local object and dies before the fixture's service, which would be left
    // with a dangling pointer.
    service->removeRewardedVideoListener(&reloader);
}

TEST_F(LocalAdServiceTest, EveryDeliveredEventIsRecordedAsOneJsonLine) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("mf_ads_record_" + std::to_string(::getpid()) + ".jsonl");
    // Removes the file of an earlier process with the same id, so that the first line is surely
    // from this run.
    std::filesystem::remove(file);
    platform::LocalAdsOptions o;
    o.eventLogPath = file;
    ready(o);
    service->showRewardedVideo("GetNear");
    service->tick(10.0);
    // Destroying the service before reading makes sure that it has finished with the file.
    service.reset();

    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    std::filesystem::remove(file);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front()["event"], "SdkInitializationCompleted");
    // Without this flag the test would pass even if no reward was recorded, since the checks
    // inside the loop would simply not run.
    bool rewarded = false;
    for (const auto& l : lines) {
        EXPECT_TRUE(l.contains("time"));
        if (l["event"] == "RewardedVideoAdRewarded") {
            rewarded = true;
            EXPECT_EQ(l["placement"], "GetNear");
            // The time is when the event was due, not when tick ran: shown at 1.0, the video ends
            // at 4.0, although the next tick comes only at 10.0.
            EXPECT_DOUBLE_EQ(l["time"].get<double>(), 4.0);
        }
    }
    EXPECT_TRUE(rewarded);
}

TEST_F(LocalAdServiceTest, ARecordNameThatIsNoRegularFileIsSkippedWithOneLine) {
    using namespace std::chrono_literals;
    // Both names exist before the service starts, one as a directory and one as a pipe that nobody
    // reads. Opening such a pipe for writing in the usual way blocks, hence the limit of two
    // seconds below.
    test_support::TempDir dir;
    fs::create_directory(dir / "folder.jsonl");
    test_support::makeNamedPipe(dir / "pipe.jsonl");
    const struct {
        const char* name;
        const char* why;
    } cases[] = {{"folder.jsonl", "folder.jsonl is a directory"}, {"pipe.jsonl", "pipe.jsonl is a named pipe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.startCapture();
        platform::LocalAdsOptions o;
        o.eventLogPath = dir / c.name;
        // Covers the service's whole life, from creation through several recorded events to
        // destruction, because a wait could occur at any of these steps.
        EXPECT_TRUE(test_support::returnsWithin(2s, {dir / "pipe.jsonl"}, [&] {
            ready(o);
            service->showRewardedVideo("GetNear");
            service->tick(10.0);
            service.reset();
        }));
        // Counts only the lines that give this reason; the log may hold others. Several events
        // want to be recorded, yet the reason may be given only once.
        size_t mentions = 0;
        for (const auto& line : log.captured()) {
            if (line.text.find(c.why) != std::string::npos) ++mentions;
        }
        EXPECT_EQ(mentions, 1u);
    }
}

TEST_F(LocalAdServiceTest, TheRecordIsRotatedBySizeAndKeepsWholeLines) {
    test_support::TempDir dir;
    platform::LocalAdsOptions o;
    o.eventLogPath = dir / "ads.jsonl";
    // At most 300 bytes per file, with two older files kept beside the current one.
    o.eventLogLimits = {300, 2};
    ready(o);
    // Only the first show has a loaded video; the later ones are refused. Their failure events are
    // recorded as well, so the record keeps growing past its limit.
    for (int i = 0; i < 4; ++i) {
        service->showRewardedVideo("GetNear");
        service->tick(10.0 * (i + 1));
    }
    service.reset();
    for (const char* name : {"ads.jsonl", "ads.jsonl.1", "ads.jsonl.2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(dir / name));
        EXPECT_LE(fs::file_size(dir / name), 300u);
        std::ifstream in(dir / name);
        // Every line must parse by itself, so an event may not be split between two files when the
        // record is rotated.
        for (std::string line; std::getline(in, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    // With two older files allowed, the oldest is dropped instead of moving on to a third.
    EXPECT_FALSE(fs::exists(dir / "ads.jsonl.3"));
}

}  // namespace

namespace {

// Keeps each impression record as delivered.
class Impressions : public platform::ImpressionListener {
public:
    std::vector<platform::AdImpressionData> ready;
    // Counts the second callback of each impression; the test expects as many of these as of the
    // first kind.
    size_t successes = 0;
    void onImpressionDataReady(const platform::AdImpressionData& d) override { ready.push_back(d); }
    void onImpressionSuccess(const platform::AdImpressionData&) override { ++successes; }
};

TEST_F(LocalAdServiceTest, EveryFormatsImpressionCarriesItsRevenueAndTheWholeRecordNeverAUnitId) {
    platform::LocalAdsOptions o;
    o.bannerRevenue = 0.0005;
    o.interstitialRevenue = std::nullopt;  // the network did not say
    o.rewardedRevenue = 0.0;
    o.country = "DE";
    make(o);
    Impressions imp;
    service->addImpressionListener(&imp);
    // The key and the unit ids share a marker, so a single search in each text shows whether one
    // of them got through.
    service->init("KEY-0000-SECRET", {{platform::AdFormat::RewardedVideo, "RV-UNIT-SECRET"},
                                      {platform::AdFormat::Interstitial, "IN-UNIT-SECRET"},
                                      {platform::AdFormat::Banner, "BN-UNIT-SECRET"}});
    service->loadBanner(platform::BannerSize::Smart, platform::BannerPosition::Bottom);
    // The banner needs no show call with a placement: its impression comes once it is loaded and
    // wanted, which explains the empty placement expected below.
    service->displayBanner();
    service->loadInterstitial();
    service->loadRewardedVideo();
    service->tick(1.0);
    service->showInterstitial("InterWin");
    service->tick(1.5);
    // Lets the interstitial run out first. With it still on screen the video would be refused and
    // its impression would be missing.
    service->tick(5.0);
    service->showRewardedVideo("GetNear");
    service->tick(5.5);

    const struct {
        const char* adUnit;
        const char* placement;
        std::optional<double> revenue;
    } expected[] = {
        {"banner", "", 0.0005}, {"interstitial", "InterWin", std::nullopt}, {"rewarded_video", "GetNear", 0.0}};
    // Comes before the loop because expected[i] and imp.ready[i] are read with the same index.
    ASSERT_EQ(imp.ready.size(), std::size(expected));
    EXPECT_EQ(imp.successes, imp.ready.size());
    for (size_t i = 0; i < std::size(expected); ++i) {
        const platform::AdImpressionData& d = imp.ready[i];
        SCOPED_TRACE(d.adUnit);
        EXPECT_EQ(d.adUnit, expected[i].adUnit);
        EXPECT_EQ(d.placement, expected[i].placement);
        EXPECT_EQ(d.revenue, expected[i].revenue);
        EXPECT_EQ(d.country, "DE");
        EXPECT_FALSE(d.adNetwork.empty());
        EXPECT_FALSE(d.instanceName.empty());
        // A missing revenue and a revenue of 0.0 are different things: the video's 0.0 still has
        // its encrypted value and a number in the JSON, while the interstitial has an empty string
        // and null.
        EXPECT_EQ(d.encryptedCPM.empty(), !d.revenue.has_value());
        const nlohmann::json all = nlohmann::json::parse(d.allData);
        EXPECT_EQ(all["adUnit"], d.adUnit);
        EXPECT_EQ(all["placement"], d.placement);
        EXPECT_EQ(all["revenue"].is_null(), !d.revenue.has_value());
        EXPECT_EQ(all["country"], "DE");
        for (const std::string& text : {d.allData, d.text()}) EXPECT_EQ(text.find("SECRET"), std::string::npos);
    }
    EXPECT_NE(imp.ready[0].text().find("revenue: 0.0005"), std::string::npos) << imp.ready[0].text();
    EXPECT_NE(imp.ready[1].text().find("revenue: none"), std::string::npos) << imp.ready[1].text();
    // The listener is local and goes out of scope before the service is destroyed, so it has to be
    // taken off the list.
    service->removeImpressionListener(&imp);
}

TEST_F(LocalAdServiceTest, ConsentAndPauseAreKeptAndRecordedAtTheNextTick) {
    test_support::TempDir dir("mf-ads-consent");
    platform::LocalAdsOptions o;
    o.eventLogPath = dir / "ads.jsonl";
    // Without init or loads, the record holds nothing but the consent and pause lines.
    make(o);
    EXPECT_TRUE(service->consent());
    service->setConsent(false);
    service->onApplicationPause(true);
    EXPECT_FALSE(service->consent());
    EXPECT_TRUE(service->paused());
    // The getters above already give the new values, while the two record entries still wait for a
    // tick.
    EXPECT_EQ(service->pendingCallbacks(), 2u) << "recorded with the next tick, like the callbacks";
    service->tick(0.1);
    service->onApplicationPause(false);
    service->tick(0.2);
    EXPECT_FALSE(service->paused());
    service.reset();
    std::ifstream in(dir / "ads.jsonl");
    std::vector<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json l = nlohmann::json::parse(line);
        seen.push_back(l["event"].get<std::string>() + " " +
                       (l.contains("consent") ? l["consent"] : l["paused"]).dump());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ConsentSet false", "ApplicationPause true", "ApplicationPause false"}));
}

TEST_F(LocalAdServiceTest, ASimulationChangeTakesEffectForTheNextLoad) {
    ready();
    platform::LocalAdsOptions failing;
    failing.rewardedFillRate = 0.0;
    failing.loadSeconds = 2.0;
    service->setSimulation(failing);
    // Uses up the video loaded under the old settings. By t = 20 it is long over, so its events
    // can be dropped and the next load starts from nothing.
    service->showRewardedVideo("GetNear");
    service->tick(20.0);
    rec.take();
    service->loadRewardedVideo();
    // The load is asked for at t = 20 and takes the new 2.0 seconds, so it is due at exactly 22.0:
    // nothing at 21.9, and then the failure that the rate of 0.0 brings.
    service->tick(21.9);
    EXPECT_TRUE(rec.events.empty()) << "the new wait holds";
    service->tick(22.0);
    EXPECT_EQ(rec.take(), (Events{"load failed 606"}));
}

}  // namespace
