#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/app_test_support.h"

namespace {

size_t count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// No ad ever loads (no network, say): every load fails and is retried for the whole
// run, and the bot still plays from the splash to level 12 without a crash or a stall.
TEST(AutoplayWithoutAds, PlaysTwelveLevelsWhileEveryAdLoadFails) {
    app_test::TempDir data;
    std::ofstream(data / "services.json") << R"({"ads": {"fill": {"banner": 0, "interstitial": 0, "rewardedVideo": 0}},
              "appOpen": {"fill": {"tier1": 0, "tier2": 0, "tier3": 0}}})";
    const auto run = app_test::runBinary({"--autoplay", "12", "--seed", "3", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    std::string line;
    int levels = 0;
    while (std::getline(lines, line)) levels += line.rfind("level ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(levels, 12) << run.out;
    EXPECT_NE(run.out.find("\nlevel 12: "), std::string::npos) << run.out;

    const std::string log = app_test::readText(data / "mergefront.log");
    EXPECT_EQ(count(log, "Failed to load the ad. (reason: No fill.), tier 3"), 1u) << "the app-open ads give up once";
    EXPECT_EQ(count(log, "Displayed app open ad"), 0u);
    EXPECT_GT(count(log, "Banner Ad Load Failed. Try again after 3s"), 5u) << "the banner keeps trying";
    EXPECT_GT(count(log, "RewardedVideoAdLoadFailedEvent"), 5u) << "and so does the rewarded video";
    EXPECT_EQ(count(log, "BannerAdLoadedEvent"), 0u);
    EXPECT_EQ(count(log, "ImpressionDataReadyEvent"), 0u);
}

}  // namespace
