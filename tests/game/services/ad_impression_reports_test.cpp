/*
 * Checks what becomes of an ad impression: one with a revenue figure goes to analytics,
 * attribution and ad quality, while one without is only logged. A single recording object takes
 * the place of all three services, and the fixture registers it with the engine before a test
 * creates its ads. Each test shows an ad, lets it run, and then reads the kept records and the
 * captured log. The first test also follows the order in which attribution and ad quality are
 * called.
 */
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/support/ads_unit_fixture.h"
#include "platform/adquality/ad_quality_service.h"
#include "platform/analytics/analytics_service.h"
#include "platform/attribution/attribution_service.h"

namespace {

// The three reporting services, keeping what they were sent (from the ad service's thread).
class SentReports : public platform::AnalyticsService,
                    public platform::AttributionService,
                    public platform::AdQualityService {
public:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
    };

    // The callback is dropped, so this service never reports that analytics is ready.
    void checkAndFixDependencies(CheckCallback) override {}
    std::optional<platform::AnalyticsApp> defaultApp() const override { return std::nullopt; }
    void logEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override {
        // Reports arrive on the ad service's thread, so each method that stores one takes the lock
        // first.
        std::lock_guard lock(mutex);
        events.push_back({name, parameters});
    }
    void start(const std::string&, const std::string&) override {}
    void startAdRevenue() override {}
    void logAdRevenue(const platform::AdRevenueRecord& record) override {
        std::lock_guard lock(mutex);
        attribution.push_back(record);
        // Attribution and ad quality write to one shared list, because their separate lists could
        // not show which was called first. Analytics events are left out of it.
        order.push_back("attribution");
    }
    void initialize(const std::string&, const platform::AdQualityConfig&, platform::AdQualityInitListener*) override {}
    void sendCustomMediationRevenue(const platform::AdQualityRevenue& revenue) override {
        std::lock_guard lock(mutex);
        quality.push_back(revenue);
        order.push_back("quality");
    }

    // Guards the four lists below; a new method that stores something has to take it too.
    std::mutex mutex;
    std::vector<Event> events;
    std::vector<platform::AdRevenueRecord> attribution;
    std::vector<platform::AdQualityRevenue> quality;
    std::vector<std::string> order;  // attribution and ad quality, as they came
};

// Renders a parameter as name=value and marks the numeric types, so a revenue sent as a whole
// number or as text would fail the comparison. std::to_string prints a double with six decimals:
// 0.0004 becomes "0.000400 (number)".
std::string textOf(const platform::AnalyticsParameter& p) {
    if (const auto* s = std::get_if<std::string>(&p.value)) return p.name + "=" + *s;
    if (const auto* d = std::get_if<double>(&p.value)) return p.name + "=" + std::to_string(*d) + " (number)";
    // Only the whole-number type is expected at this point; std::get throws if the variant holds
    // something else.
    return p.name + "=" + std::to_string(std::get<long long>(p.value)) + " (whole)";
}

class AdImpressionReportsTest : public AdsUnitTest {
protected:
    AdImpressionReportsTest() {
        // The same object is registered under each interface, so all three kinds of report end up
        // in one place.
        engine->setService<platform::AnalyticsService>(&sent);
        engine->setService<platform::AttributionService>(&sent);
        engine->setService<platform::AdQualityService>(&sent);
    }

    size_t linesWith(std::string_view fragment) {
        size_t n = 0;
        // Counts lines, not occurrences: a line that holds the fragment twice adds one.
        for (const auto& line : log.captured()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    SentReports sent;
};

// Each impression of a shown ad, with the revenue its record carries: every report
// goes out whatever the analytics readiness flag says; a record without revenue
// is logged and reported nowhere.
TEST_F(AdImpressionReportsTest, EachImpressionWithRevenueReachesAllThreeServicesAndOneWithoutReachesNone) {
    platform::LocalAdsOptions options;
    // Zero is still a revenue and must be reported. The interstitial below has no value at all,
    // which is the case that must be held back.
    options.rewardedRevenue = 0.0;
    options.interstitialRevenue = std::nullopt;
    options.country = "VN";
    makeAds(options);
    // Makes sure the flag is clear, so the reports below cannot depend on it.
    ASSERT_FALSE(ctx.constance.IS_COMPLETE_ANALYTICS.load()) << "nothing started the analytics here";

    ads().ShowRewardedAd("GetNear");
    watchToTheEnd();
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.events[0].name, "ad_impression_ironsource");
    std::vector<std::string> parameters;
    for (const auto& p : sent.events[0].parameters) parameters.push_back(textOf(p));
    // The comparison covers the order of the parameters as well as their names, values and types.
    EXPECT_EQ(parameters,
              (std::vector<std::string>{"ad_platform=iron_source", "ad_source=local", "ad_unit_name=rewarded_video",
                                        "currency=USD", "value=0.000000 (number)", "placement=GetNear",
                                        "country_code=VN", "ad_format=local_rewarded_video"}));
    ASSERT_EQ(sent.attribution.size(), 1u);
    const platform::AdRevenueRecord& a = sent.attribution[0];
    EXPECT_EQ(a.monetizationNetwork, "local");
    EXPECT_EQ(a.mediationNetwork, platform::MediationNetwork::AdMediationService);
    EXPECT_EQ(a.revenue, 0.0);
    EXPECT_EQ(a.currency, "USD");
    // The size is checked first because the entries are read by index below.
    ASSERT_EQ(a.additionalParameters.size(), 5u);
    // The payload's expected value is copied from the record itself, so this comparison checks its
    // key and position only; the check after it requires the value not to be empty.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"country", "VN"},
        {"ad_unit", "rewarded_video"},
        {"ad_type", "local_rewarded_video"},
        {"placement", "GetNear"},
        {"ecpm_payload", a.additionalParameters[4].second}};
    EXPECT_EQ(a.additionalParameters, expected);
    EXPECT_FALSE(a.additionalParameters[4].second.empty()) << "the encrypted CPM is passed on";
    ASSERT_EQ(sent.quality.size(), 1u);
    EXPECT_EQ(sent.quality[0].revenue, 0.0);
    // Ad quality gets no placement, although the ad was shown for "GetNear" and the other two
    // reports carry it.
    EXPECT_FALSE(sent.quality[0].placement.has_value());
    EXPECT_EQ(sent.quality[0].mediationNetwork, platform::AdQualityMediationNetwork::SelfMediated);
    EXPECT_EQ(sent.quality[0].adType, platform::AdQualityAdType::RewardedVideo);
    EXPECT_EQ(sent.order, (std::vector<std::string>{"attribution", "quality"}));

    // An interstitial whose record has no revenue: logged, reported nowhere.
    ads().ShowInterstitialAd("InterWin");
    watchToTheEnd();
    // Two ads have been shown by now, and each impression writes one line of each of these four
    // kinds.
    EXPECT_EQ(linesWith("ImpressionDataReadyEvent impressionData: "), 2u);
    EXPECT_EQ(linesWith("ImpressionDataReadyEvent allData: "), 2u);
    EXPECT_EQ(linesWith("ImpressionSuccessEvent impressionData: "), 2u);
    EXPECT_EQ(linesWith("ImpressionSuccessEvent allData: "), 2u);
    // One interstitial gives two such lines because both the data-ready and the success event log
    // the full record. The same holds for the missing revenue.
    EXPECT_EQ(linesWith("adUnit: interstitial"), 2u);
    EXPECT_EQ(linesWith("revenue: none"), 2u);
    // The counts still stand at the rewarded video's single report, so the interstitial added
    // none.
    EXPECT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.attribution.size(), 1u);
    EXPECT_EQ(sent.quality.size(), 1u);
}

// Whatever the format, the ad-quality report names a rewarded video; the other two
// name the format the record gives.
TEST_F(AdImpressionReportsTest, ABannerImpressionIsReportedAsItsFormatAndToAdQualityAsARewardedVideo) {
    makeAds();
    ASSERT_TRUE(ads().ShowBanner());
    // Gives the banner time to appear and its impression time to be reported; no viewer step ends
    // a banner.
    engine->runFor(1.0);
    ASSERT_EQ(sent.attribution.size(), 1u);
    EXPECT_EQ(sent.attribution[0].revenue, 0.0004);
    // Entry 1 is the ad unit and entry 3 the placement, in the order the first test fixes.
    EXPECT_EQ(sent.attribution[0].additionalParameters[1].second, "banner");
    EXPECT_EQ(sent.attribution[0].additionalParameters[3].second, "") << "a banner has no placement";
    ASSERT_EQ(sent.events.size(), 1u);
    // The analytics list has its own order: 2 is the ad unit name and 4 the value.
    EXPECT_EQ(textOf(sent.events[0].parameters[2]), "ad_unit_name=banner");
    EXPECT_EQ(textOf(sent.events[0].parameters[4]), "value=0.000400 (number)");
    ASSERT_EQ(sent.quality.size(), 1u);
    EXPECT_EQ(sent.quality[0].adType, platform::AdQualityAdType::RewardedVideo);
}

}  // namespace
