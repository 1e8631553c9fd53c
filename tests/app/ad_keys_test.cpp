#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/core/scene_names.h"
#include "game/services/ads_manager.h"
#include "game/services/rewarded_gate.h"

namespace {

namespace fs = std::filesystem;

// Keys and ids nobody would write by chance.
const std::vector<std::string> kSecrets = {
    "AK-game-51d0c3aa",  "RV-game-0e7b6d12",  "IN-game-9c44a1f0", "BN-game-27e85b3d", "AO1-game-6b2f90e4",
    "AO2-game-d31c7a58", "AO3-game-80a9e6c1", "DK-game-f5e2034b", "ID-game-3a7d1c96",
};

std::string servicesFile() {
    const auto& s = kSecrets;
    return R"({"ads": {"appKey": ")" + s[0] + R"(", "adUnits": {"rewardedVideo": ")" + s[1] +
           R"(", "interstitial": ")" + s[2] + R"(", "banner": ")" + s[3] + R"("}},
              "appOpen": {"adUnits": {"tier1": ")" +
           s[4] + R"(", "tier2": ")" + s[5] + R"(", "tier3": ")" + s[6] + R"("}, "fill": {"tier1": 0, "tier2": 0}},
              "attribution": {"devKey": ")" +
           s[7] + R"(", "appId": ")" + s[8] + R"("}})";
}

size_t count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A launch played with every kind of ad through the game's own ad managers, the keys
// and ids set in services.json: the services are started with them, and none of
// them reaches the log, a record file or the settings store.
TEST(AdKeysTest, NoKeyOrAdUnitIdLeavesTheServicesAfterPlayingEveryKindOfAd) {
    app_test::TempDir dir;
    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    log.openFile((dir / "mergefront.log").string());
    std::ofstream(dir / "services.json") << servicesFile();
    std::vector<std::string> saved;
    {
        app::AppOptions options;
        options.mode = app::RunMode::Headless;
        app::Session session(options, dir.path(), log);
        session.start();  // the splash, as a launch begins
        eng::Engine& engine = session.engine();
        engine.runFor(7.0);  // the app-open ad from tier 3 over the splash, then the game scene with its banner
        ASSERT_EQ(engine.activeScene(), game::kSceneGame);
        game::AdsManager* ads = session.game().adsManager.get();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(ads->ShowBanner());
        game::rewardedGate(engine, game::TYPEREWARDVIDEO::GET_NEAR, "GetNear", nullptr, false);
        engine.runFor(5.0);
        ads->ShowInterstitialAd("InterWin");
        engine.runFor(4.0);
        ads->SetConsent();
        // Back from the background: the app-open ad loaded after the first one shows.
        engine.setApplicationPaused(true);
        engine.setApplicationPaused(false);
        engine.runFor(7.0);
        for (const auto& e : session.settings().entries()) saved.push_back(e.key + "=" + e.text);
        ASSERT_TRUE(session.finish());
    }
    log.closeFile();

    std::string logText;
    for (const eng::Log::Line& line : log.captured()) logText += line.text + "\n";
    // Every kind was shown and reported, and the services were started with their keys.
    EXPECT_EQ(count(logText, "Displayed app open ad"), 2u) << logText;
    EXPECT_EQ(count(logText, "RewardedVideoAdRewardedEvent"), 1u);
    EXPECT_EQ(count(logText, "InterstitialAdShowSucceededEvent"), 1u);
    EXPECT_EQ(count(logText, "AdQualitySdkInit: adQualitySdkInitSuccess"), 1u);
    EXPECT_EQ(count(logText, "attribution: started, developer key set, app id set"), 1u);
    const std::string analytics = app_test::readText(dir / "analytics.jsonl");
    for (const char* format : {"banner", "interstitial", "rewarded_video"}) {
        EXPECT_NE(analytics.find(std::string(R"("ad_unit_name":")") + format + "\""), std::string::npos) << format;
    }
    EXPECT_NE(app_test::readText(dir / "appopen.jsonl").find(R"("adUnit":"app_open")"), std::string::npos);
    for (const char* name :
         {"mergefront.log", "ads.jsonl", "appopen.jsonl", "analytics.jsonl", "attribution.jsonl", "adquality.jsonl"}) {
        EXPECT_GT(fs::file_size(dir / name), 0u) << name;
    }

    for (const std::string& secret : kSecrets) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(logText.find(secret), std::string::npos);
        for (const std::string& entry : saved) EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
        for (const auto& file : fs::recursive_directory_iterator(dir.path())) {
            if (!file.is_regular_file() || file.path().filename() == "services.json") continue;
            EXPECT_EQ(app_test::readText(file.path()).find(secret), std::string::npos) << file.path();
        }
    }
}

}  // namespace
