// Every ad impression's revenue, as the ad-mediation service reports it, goes to
// the attribution, ad-quality and analytics services. The handlers run on the ad
// service's thread; the services take calls from any thread.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "game/services/ads_manager.h"
#include "platform/adquality/ad_quality_service.h"
#include "platform/analytics/analytics_service.h"
#include "platform/attribution/attribution_service.h"

namespace game {

namespace {

// The record's text form and its whole data, each cut short for the log.
void logRecord(eng::Log& log, const char* event, const platform::AdImpressionData& data) {
    log.info(std::string(event) + " impressionData: " + eng::shownText(data.text(), 1024));
    log.info(std::string(event) + " allData: " + eng::shownText(data.allData, 1024));
}

}  // namespace

void AdsManager::onImpressionSuccess(const platform::AdImpressionData& data) {
    logRecord(engine().log(), "ImpressionSuccessEvent", data);
}

void AdsManager::onImpressionDataReady(const platform::AdImpressionData& data) {
    logRecord(engine().log(), "ImpressionDataReadyEvent", data);
    if (!data.revenue) return;  // nothing to report
    SendEventAttribution(data);
    SendAdQualityRevenue(data);
    SendEventRealtime(data);
}

void AdsManager::SendEventAttribution(const platform::AdImpressionData& data) {
    if (attribution_ == nullptr || !data.revenue) return;
    platform::AdRevenueRecord record;
    record.monetizationNetwork = data.adNetwork;
    record.mediationNetwork = platform::MediationNetwork::AdMediationService;
    record.revenue = *data.revenue;
    record.currency = "USD";
    record.additionalParameters = {{"country", data.country},
                                   {"ad_unit", data.adUnit},
                                   {"ad_type", data.instanceName},
                                   {"placement", data.placement},
                                   {"ecpm_payload", data.encryptedCPM}};
    attribution_->logAdRevenue(record);
}

// Every impression goes in as a self-mediated rewarded video, whatever its format.
void AdsManager::SendAdQualityRevenue(const platform::AdImpressionData& data) {
    if (adQuality_ == nullptr || !data.revenue) return;
    platform::AdQualityRevenue revenue;
    revenue.revenue = *data.revenue;
    revenue.placement = std::nullopt;
    revenue.mediationNetwork = platform::AdQualityMediationNetwork::SelfMediated;
    revenue.adType = platform::AdQualityAdType::RewardedVideo;
    adQuality_->sendCustomMediationRevenue(revenue);
}

// Sent whether or not the analytics start-up has finished: revenue is never held back.
void AdsManager::SendEventRealtime(const platform::AdImpressionData& data) {
    if (analytics_ == nullptr || !data.revenue) return;
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"ad_platform", std::string("iron_source")},
        {"ad_source", data.adNetwork},
        {"ad_unit_name", data.adUnit},
        {"currency", std::string("USD")},
        {"value", *data.revenue},
        {"placement", data.placement},
        {"country_code", data.country},
        {"ad_format", data.instanceName},
    };
    analytics_->logEvent("ad_impression_ironsource", parameters);
}

}  // namespace game
