/*
 * Tests the local ad quality service through a recording listener and a clock handed to tick. A
 * start-up answer stays pending after initialize and reaches the listener on a worker thread, from
 * the first tick at which the wait is over. Revenue reports are checked separately, by reading
 * back the JSON records they leave in the test folder.
 */
#include "platform/adquality/local_ad_quality_service.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/support/service_fixture.h"

namespace {

class InitListener : public platform::AdQualityInitListener {
public:
    std::vector<std::string> events;
    // Overwritten by each event, so it holds the thread of the latest one.
    std::thread::id thread;
    void adQualitySdkInitSuccess() override { add("success"); }
    void adQualitySdkInitFailed(platform::AdQualityInitError e, const std::string&) override {
        add("failed " + std::string(platform::adQualityInitErrorName(e)));
    }

private:
    void add(std::string e) {
        events.push_back(std::move(e));
        thread = std::this_thread::get_id();
    }
};

class AdQualityServiceTest : public platform_test::ServiceFixture {};

TEST_F(AdQualityServiceTest, StartUpAnswersTheListenerLaterOnTheWorker) {
    const struct {
        const char* what;
        bool succeeds;
        std::string key;
        bool twice;
        std::vector<std::string> expected;
    } cases[] = {
        {"configured to succeed", true, "key", false, {"success"}},
        {"configured to fail", false, "key", false, {"failed internal"}},
        {"no app key", true, "", false, {"failed invalid_key"}},
        {"started twice", true, "key", true, {"success", "failed already_started"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The 0.5 is the wait before the answer: nothing may have come at start + 0.4, and
        // everything must have come at start + 0.5.
        platform::LocalAdQualityService service({c.succeeds, 0.5, {}}, wall, log);
        InitListener listener;
        const double start = frames.realTime();
        service.tick(start);  // a run's services are ticked from its first frame on
        service.initialize(c.key, {}, &listener);
        // The second call does not disturb the first: success still arrives, followed by
        // already_started, in the order of the calls.
        if (c.twice) service.initialize(c.key, {}, &listener);
        service.tick(at(start + 0.4));
        EXPECT_TRUE(listener.events.empty());
        service.tick(at(start + 0.5));
        EXPECT_EQ(listener.events, c.expected);
        EXPECT_NE(listener.thread, std::this_thread::get_id());
    }
}

TEST_F(AdQualityServiceTest, EachRevenueReportIsOneRecordLine) {
    platform::LocalAdQualityService service({true, 0.2, dir / "adquality.jsonl"}, wall, log);
    // A revenue of 0.0 without a placement still makes a record: the number stays 0.0 and the
    // absent placement becomes JSON null, not an empty string.
    service.sendCustomMediationRevenue({0.0, std::nullopt, platform::AdQualityMediationNetwork::SelfMediated,
                                        platform::AdQualityAdType::RewardedVideo});
    service.sendCustomMediationRevenue({0.004, std::string("InterWin"), platform::AdQualityMediationNetwork::Other,
                                        platform::AdQualityAdType::Interstitial});
    const auto lines = records("adquality.jsonl");
    // Ends the test here if a record is missing, before lines[0] and lines[1] are indexed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "custom_mediation_revenue");
    EXPECT_EQ(lines[0]["revenue"], 0.0);
    EXPECT_TRUE(lines[0]["placement"].is_null());
    EXPECT_EQ(lines[0]["mediationNetwork"], "self_mediated");
    EXPECT_EQ(lines[0]["adType"], "rewarded_video");
    EXPECT_EQ(lines[1]["placement"], "InterWin");
    EXPECT_EQ(lines[1]["adType"], "interstitial");
}

}  // namespace
