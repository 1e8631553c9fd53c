/*
 * Checks that ad revenue reported before the revenue module has started is dropped and not kept
 * for later, and that the same record is written once it has started. It also checks that neither
 * key reaches the log.
 */
#include "platform/attribution/local_attribution_service.h"

#include <gtest/gtest.h>

#include "platform/support/service_fixture.h"

namespace {

class AttributionServiceTest : public platform_test::ServiceFixture {};

TEST_F(AttributionServiceTest, RevenueIsRecordedOnlyOnceTheAdRevenueModuleStarted) {
    platform::LocalAttributionService service(dir / "attribution.jsonl", wall, log);
    const platform::AdRevenueRecord record{
        "local",
        platform::MediationNetwork::AdMediationService,
        0.012,
        "USD",
        {{"country", "US"}, {"ad_unit", "rewarded_video"}, {"placement", "GetNear"}}};
    // These two calls come before the start. Neither may appear in the file afterwards, so one
    // line is expected from three calls.
    service.logAdRevenue(record);
    service.logAdRevenue(record);
    service.start("DEVKEY-1234-abcd", "APPID-5678-efgh");
    service.startAdRevenue();
    service.logAdRevenue(record);

    const auto lines = records("attribution.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ad_revenue");
    EXPECT_EQ(lines[0]["monetizationNetwork"], "local");
    EXPECT_EQ(lines[0]["mediationNetwork"], "ad_mediation_service");
    EXPECT_DOUBLE_EQ(lines[0]["revenue"].get<double>(), 0.012);
    EXPECT_EQ(lines[0]["parameters"]["placement"], "GetNear");
    size_t dropped = 0;
    // Two records were dropped but only one log line may say so, which keeps a busy game from
    // filling the log.
    for (const auto& l : log.captured()) dropped += l.text.find("dropped") != std::string::npos;
    EXPECT_EQ(dropped, 1u) << "told once";
    // The log says that the keys are set without showing them. The search below uses the start of
    // each key, so a shortened form would be found too.
    EXPECT_TRUE(logged("developer key set, app id set"));
    EXPECT_FALSE(logged("DEVKEY") || logged("APPID"));
}

}  // namespace
