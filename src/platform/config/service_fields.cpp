/*
 * Binds each settings path to a kind, which decides how a value is parsed and bounded, and to a
 * function giving the member's address in the config passed in. The file's reader and writer and
 * the single-setting changes walk this one table, so a new row reaches them all. Row order is also
 * the key order of the written file.
 */
#include "platform/config/service_fields.h"

namespace platform::config_detail {

namespace {

// A lambda without captures converts to a plain function pointer, and the member's type picks the
// variant alternative. The kind must fit that type: a Rate row on an int64_t member would compile,
// then throw std::bad_variant_access at std::get<double*>.
#define MF_FIELD(path, kind, member)                                                      \
    Field {                                                                               \
        path, FieldKind::kind, [](ServicesConfig& c) -> FieldTarget { return &c.member; } \
    }

// No path may be the start of another, as "ads.fill" beside "ads.fill.banner" would be: the writer
// would need it to be a value and an object at once.
constexpr Field kFields[] = {
    MF_FIELD("ads.appKey", Secret, ads.appKey),
    MF_FIELD("ads.adUnits.rewardedVideo", Secret, ads.rewardedVideoUnit),
    MF_FIELD("ads.adUnits.interstitial", Secret, ads.interstitialUnit),
    MF_FIELD("ads.adUnits.banner", Secret, ads.bannerUnit),
    MF_FIELD("ads.fill.banner", Rate, ads.local.bannerFillRate),
    MF_FIELD("ads.fill.interstitial", Rate, ads.local.interstitialFillRate),
    MF_FIELD("ads.fill.rewardedVideo", Rate, ads.local.rewardedFillRate),
    MF_FIELD("ads.revenue.banner", Revenue, ads.local.bannerRevenue),
    MF_FIELD("ads.revenue.interstitial", Revenue, ads.local.interstitialRevenue),
    MF_FIELD("ads.revenue.rewardedVideo", Revenue, ads.local.rewardedRevenue),
    MF_FIELD("ads.country", Text, ads.local.country),
    MF_FIELD("ads.initSeconds", Seconds, ads.local.initSeconds),
    MF_FIELD("ads.loadSeconds", Seconds, ads.local.loadSeconds),
    MF_FIELD("ads.rewardedSeconds", Seconds, ads.local.rewardedSeconds),
    MF_FIELD("ads.interstitialSeconds", Seconds, ads.local.interstitialSeconds),
    MF_FIELD("ads.closeEarlySeconds", Seconds, ads.local.closeEarlySeconds),
    MF_FIELD("appOpen.adUnits.tier1", Secret, appOpen.tiers[0].id),
    MF_FIELD("appOpen.adUnits.tier2", Secret, appOpen.tiers[1].id),
    MF_FIELD("appOpen.adUnits.tier3", Secret, appOpen.tiers[2].id),
    MF_FIELD("appOpen.fill.tier1", Rate, appOpen.tiers[0].fillRate),
    MF_FIELD("appOpen.fill.tier2", Rate, appOpen.tiers[1].fillRate),
    MF_FIELD("appOpen.fill.tier3", Rate, appOpen.tiers[2].fillRate),
    MF_FIELD("appOpen.presentFailRate", Rate, appOpen.presentFailRate),
    MF_FIELD("appOpen.paidMicros", Micros, appOpen.paidMicros),
    MF_FIELD("appOpen.initSeconds", Seconds, appOpen.initSeconds),
    MF_FIELD("appOpen.loadSeconds", Seconds, appOpen.loadSeconds),
    MF_FIELD("appOpen.showSeconds", Seconds, appOpen.showSeconds),
    MF_FIELD("analytics.status", Status, analytics.status),
    MF_FIELD("analytics.checkSeconds", Seconds, analytics.checkSeconds),
    MF_FIELD("attribution.devKey", Secret, attribution.devKey),
    MF_FIELD("attribution.appId", Secret, attribution.appId),
    MF_FIELD("adQuality.initSucceeds", Flag, adQuality.initSucceeds),
    MF_FIELD("adQuality.initSeconds", Seconds, adQuality.initSeconds),
    MF_FIELD("records", Flag, records),
};

#undef MF_FIELD

}  // namespace

// The span views a static array, so pointers to rows and views of their paths stay valid.
std::span<const Field> fields() { return kFields; }

}  // namespace platform::config_detail
