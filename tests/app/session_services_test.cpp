/*
 * Runs a complete app session in script mode on a temporary folder and checks that its local
 * platform services answer, obey script settings and keep their configured keys out of what gets
 * written. The fixture owns the folder, the log and the session. A test calls a service, advances
 * the engine with runFor, and only then reads what the callbacks stored in its locals. The last
 * test also finishes the session and closes the log, because the files it searches for the secrets
 * are complete only after that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;

// Keys and ids nobody would write by chance.
const std::vector<std::string> kSecrets = {
    "AK-ads-3f9c1e77",   "RV-unit-5b2d8a01",  "IN-unit-c4e7f302", "BN-unit-9a61d0bb", "AO-tier1-e05b7c9d",
    "AO-tier2-71fa24c6", "AO-tier3-0d93be58", "DK-attr-6c2e49f1", "ID-attr-b8047d3e",
};

// Splices kSecrets into the JSON by position: 0 is the ads key, 1 to 3 the ad units, 4 to 6 the
// app-open tiers, 7 and 8 the attribution key and app id. The tests use the same indexes. Values
// go in unescaped, so a quote or backslash in one would break the JSON.
std::string servicesFile() {
    return R"({"ads": {"appKey": ")" + kSecrets[0] + R"(", "adUnits": {"rewardedVideo": ")" + kSecrets[1] +
           R"(", "interstitial": ")" + kSecrets[2] + R"(", "banner": ")" + kSecrets[3] + R"("}},
              "appOpen": {"adUnits": {"tier1": ")" +
           kSecrets[4] + R"(", "tier2": ")" + kSecrets[5] + R"(", "tier3": ")" + kSecrets[6] + R"("}, "showSeconds": 1},
              "attribution": {"devKey": ")" +
           kSecrets[7] + R"(", "appId": ")" + kSecrets[8] + R"("}})";
}

// Counts callbacks instead of storing ads, so one listener can serve several shows and its totals
// add up. It is handed over as a raw pointer and must outlive the frames in which its ad is on
// screen.
class ShownAd : public platform::AppOpenAdListener {
public:
    int presented = 0, dismissed = 0, paid = 0;
    void onAdPresented() override { ++presented; }
    void onAdFailedToPresent(const platform::AdError&) override {}
    void onAdDismissed() override { ++dismissed; }
    void onAdImpressionRecorded() override {}
    void onAdPaid(const platform::AdValue&) override { ++paid; }
};

class SessionServicesTest : public ::testing::Test {
protected:
    // The order matters: capture and log file are open before the session exists, so its start-up
    // lines are searched too, and services.json is written before the session is built on the
    // folder. The ofstream is a temporary, so the file is closed by the end of its statement.
    SessionServicesTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        log.openFile((dir / "mergefront.log").string());
        std::ofstream(dir / "services.json") << servicesFile();
        app::AppOptions options;
        // The game scene, as scripts start: a launch's splash would put the game's own
        // app-open ad on the screen the ads shown here need.
        options.mode = app::RunMode::Script;
        session.emplace(options, dir.path(), log);
        session->start();
    }
    void runFor(double seconds) { session->engine().runFor(seconds); }

    // Members are destroyed in reverse order, so the session goes before the log it was given and
    // the folder it works in.
    app_test::TempDir dir;
    eng::Log log;
    // Optional so that the constructor body can build it after the configuration file exists, and
    // a test can destroy it early to get at finished files.
    std::optional<app::Session> session;
};

// The services are ticked by the engine's frames: no test code ticks them here.
TEST_F(SessionServicesTest, EveryServiceAnswersThroughTheFramesOfARun) {
    platform::LocalServices& s = session->services();
    bool analyticsReady = false;
    s.analytics().checkAndFixDependencies(
        [&](platform::DependencyStatus st) { analyticsReady = st == platform::DependencyStatus::Available; });
    std::optional<platform::AppOpenLoadResult> loaded;
    // The load is requested from inside the initialize callback, so both answers have to arrive
    // within the one second of frames that follows.
    s.appOpen().initialize([&] {
        s.appOpen().load(s.config().appOpen.tiers[0].id, platform::ScreenOrientation::Portrait, {},
                         [&](const platform::AppOpenLoadResult& r) { loaded = r; });
    });
    runFor(1.0);
    EXPECT_TRUE(analyticsReady);
    ASSERT_TRUE(loaded && loaded->ad) << "the configured tier id is the one the service knows";
    ShownAd shown;
    s.appOpen().show(loaded->ad, &shown);
    // The configuration sets showSeconds to 1, so 1.5 s is long enough for the ad to be both
    // presented and dismissed.
    runFor(1.5);
    EXPECT_EQ(shown.presented, 1);
    EXPECT_EQ(shown.dismissed, 1);
    EXPECT_TRUE(session->engine().service<platform::AppOpenAdService>() == &s.appOpen());
    EXPECT_TRUE(session->engine().service<platform::NotificationService>() == &s.notifications());
}

TEST_F(SessionServicesTest, ScriptSettingsReachTheRunningService) {
    platform::LocalServices& s = session->services();
    std::ostringstream out;
    app::script::ScriptRunner runner(session->engine(), out);
    const auto error = runner.runText("service appOpen.fill.tier2 0\nservice analytics.status missing\n");
    ASSERT_FALSE(error) << app::script::describe(*error);
    EXPECT_EQ(s.config().appOpen.tiers[1].fillRate, 0.0);
    EXPECT_EQ(s.config().analytics.status, platform::DependencyStatus::Missing);
    std::optional<platform::AppOpenLoadResult> loaded;
    s.appOpen().initialize(nullptr);
    runFor(0.5);
    // tiers[1] is tier2, whose fill rate the script has just set to 0, so the load must answer
    // with an error and no ad.
    s.appOpen().load(s.config().appOpen.tiers[1].id, platform::ScreenOrientation::Portrait, {},
                     [&](const platform::AppOpenLoadResult& r) { loaded = r; });
    runFor(1.0);
    ASSERT_TRUE(loaded && loaded->error);
    EXPECT_EQ(loaded->error->code, platform::kAppOpenErrorNoFill);
    // applySetting yields a value when it refuses and nothing when it succeeds, so true here means
    // refused. The next check confirms that the key kept its configured value.
    EXPECT_TRUE(s.applySetting("ads.appKey", "x")) << "keys are not script settings";
    EXPECT_EQ(s.config().ads.appKey, kSecrets[0]);
}

// Keys and ad-unit ids are settings: used by the services, never written anywhere.
TEST_F(SessionServicesTest, KeysAndIdsAppearInNoLogRecordOrSavedSetting) {
    platform::LocalServices& s = session->services();
    const platform::ServicesConfig& c = s.config();
    EXPECT_EQ(c.ads.appKey, kSecrets[0]);
    EXPECT_EQ(c.attribution.appId, kSecrets[8]);

    // The game's ad manager starts the mediation service with the key and units;
    // every kind of mediation ad is shown once.
    runFor(2.0);
    s.ads().showInterstitial("InterWin");
    runFor(3.0);
    s.ads().showRewardedVideo("GetNear");
    s.ads().validateIntegration();
    runFor(4.0);
    // App-open ads from every tier, the first failing.
    ASSERT_FALSE(s.applySetting("appOpen.fill.tier1", "0"));
    s.appOpen().initialize(nullptr);
    runFor(0.5);
    std::vector<platform::AppOpenAd> ads;
    for (const platform::AppOpenUnit& unit : c.appOpen.tiers) {
        s.appOpen().load(unit.id, platform::ScreenOrientation::Portrait, {}, [&](const platform::AppOpenLoadResult& r) {
            if (r.ad) ads.push_back(r.ad);
        });
    }
    runFor(1.0);
    // Three tiers were asked and tier1 has fill rate 0, which leaves the ads of tier2 and tier3.
    ASSERT_EQ(ads.size(), 2u);
    ShownAd shown;
    // Shown one at a time, with 1.5 s each so that a one-second ad has closed before the next
    // show.
    for (platform::AppOpenAd ad : ads) {
        s.appOpen().show(ad, &shown);
        runFor(1.5);
    }
    EXPECT_EQ(shown.paid, 2);
    // Revenue to every reporting service, started with their keys.
    s.analytics().checkAndFixDependencies(nullptr);
    s.analytics().logEvent("ad_impression_ironsource", {{"ad_unit_name", std::string("rewarded_video")}});
    s.attribution().start(c.attribution.devKey, c.attribution.appId);
    s.attribution().startAdRevenue();
    s.attribution().logAdRevenue(
        {"local", platform::MediationNetwork::AdMediationService, 0.01, "USD", {{"ad_unit", "rewarded_video"}}});
    // The game's ad manager started the ad-quality service with the key already.
    s.adQuality().sendCustomMediationRevenue({0.01, std::nullopt, platform::AdQualityMediationNetwork::SelfMediated,
                                              platform::AdQualityAdType::RewardedVideo});
    s.notifications().registerChannel(
        {"channel_id", "Default Channel", "Generic notifications", platform::NotificationImportance::High});
    s.notifications().schedule({"channel_id", "Quellan!", "text", "icon_small", "icon_large",
                                platform::wallTimeAfter(session->engine().service<eng::WallClock>()->now(), 4 * 3600)});
    runFor(1.0);
    EXPECT_TRUE(log.capturedContains("AdQualitySdkInit: adQualitySdkInitSuccess", eng::LogLevel::Info));
    std::vector<std::string> saved;
    // Copied as text while the session is alive, because the settings can't be reached through it
    // after the reset below.
    for (const auto& e : session->settings().entries()) saved.push_back(e.key + "=" + e.text);
    ASSERT_TRUE(session->finish());
    session.reset();  // every record closed
    log.closeFile();

    for (const std::string& secret : kSecrets) {
        SCOPED_TRACE(secret);
        for (const eng::Log::Line& line : log.captured()) EXPECT_EQ(line.text.find(secret), std::string::npos);
        for (const std::string& entry : saved) EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
        for (const auto& file : fs::recursive_directory_iterator(dir.path())) {
            // services.json is the one file that must contain the secrets, as the test wrote them
            // there itself.
            if (!file.is_regular_file() || file.path().filename() == "services.json") continue;
            EXPECT_EQ(app_test::readText(file.path()).find(secret), std::string::npos) << file.path();
        }
    }
    // Everything was there to be searched.
    for (const char* name : {"mergefront.log", "ads.jsonl", "appopen.jsonl", "analytics.jsonl", "attribution.jsonl",
                             "adquality.jsonl", "notifications.json"}) {
        // An empty record file would pass the search above without proving anything.
        EXPECT_GT(fs::file_size(dir / name), 0u) << name;
    }
    EXPECT_NE(app_test::readText(dir / "ads.jsonl").find("rewarded_video"), std::string::npos);
}

}  // namespace
