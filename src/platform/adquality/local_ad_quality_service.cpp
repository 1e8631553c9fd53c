/*
 * Stands in for an ad-quality service by simulating its start-up and writing events to a record
 * file. initialize settles the answer at once under the lock, then queues its delivery on calls_,
 * which tick drives. Revenue reports skip that queue and are written during the call.
 */
#include "platform/adquality/local_ad_quality_service.h"

#include "engine/time/wall_clock.h"

namespace platform {

namespace {

std::string_view adTypeName(AdQualityAdType type) {
    switch (type) {
        case AdQualityAdType::RewardedVideo:
            return "rewarded_video";
        case AdQualityAdType::Interstitial:
            return "interstitial";
        case AdQualityAdType::Banner:
            return "banner";
        case AdQualityAdType::AppOpen:
            return "app_open";
    }
    // Reached only by a value outside the enumerators.
    return "rewarded_video";
}

}  // namespace

std::string_view adQualityInitErrorName(AdQualityInitError error) {
    switch (error) {
        case AdQualityInitError::Internal:
            return "internal";
        case AdQualityInitError::InvalidKey:
            return "invalid_key";
        case AdQualityInitError::AlreadyStarted:
            return "already_started";
    }
    return "internal";
}

// record_ reads options.recordPath before options_ moves from options, because members initialise
// in declaration order. Declaring options_ ahead of record_ would hand over a moved-from path.
LocalAdQualityService::LocalAdQualityService(LocalAdQualityOptions options, const eng::WallClock& clock, eng::Log& log)
    : clock_(clock), record_(options.recordPath, "ad-quality", log), options_(std::move(options)) {}

void LocalAdQualityService::initialize(const std::string& appKey, const AdQualityConfig& config,
                                       AdQualityInitListener* listener) {
    std::lock_guard lock(mutex_);
    struct Answer {
        bool ok = true;
        AdQualityInitError error = AdQualityInitError::Internal;
        std::string message;
    } answer;
    // The order of the checks sets the error: a second start with an empty key reports
    // AlreadyStarted, not InvalidKey.
    if (started_) {
        answer = {false, AdQualityInitError::AlreadyStarted, "The ad-quality service was started already."};
    } else if (appKey.empty()) {
        answer = {false, AdQualityInitError::InvalidKey, "No app key was given."};
    } else if (!options_.initSucceeds) {
        answer = {false, AdQualityInitError::Internal, "The ad-quality service could not start."};
    }
    // Set now rather than on delivery, so a second call during the delay is refused too. A failed
    // start leaves it false and can be tried again.
    if (answer.ok) started_ = true;
    const bool testMode = config.testMode, coppa = config.coppa;
    // The flags are copied because config may be gone when this runs. The listener is held as a
    // raw pointer and must still be alive then.
    calls_.schedule(options_.initSeconds, [this, answer, listener, testMode, coppa] {
        nlohmann::ordered_json line = wallStamp(clock_.now());
        line["event"] = answer.ok ? "init_success" : "init_failed";
        line["testMode"] = testMode;
        line["coppa"] = coppa;
        if (!answer.ok) line["error"] = adQualityInitErrorName(answer.error);
        // Written before the null check, so a start without a listener still leaves its line.
        record_.append(line);
        if (listener == nullptr) return;
        if (answer.ok) {
            listener->adQualitySdkInitSuccess();
        } else {
            listener->adQualitySdkInitFailed(answer.error, answer.message);
        }
    });
}

void LocalAdQualityService::sendCustomMediationRevenue(const AdQualityRevenue& revenue) {
    nlohmann::ordered_json line = wallStamp(clock_.now());
    line["event"] = "custom_mediation_revenue";
    line["revenue"] = revenue.revenue;
    // A missing placement is written as JSON null, so the key is present in each revenue line.
    line["placement"] = revenue.placement ? nlohmann::ordered_json(*revenue.placement) : nlohmann::ordered_json();
    line["mediationNetwork"] =
        revenue.mediationNetwork == AdQualityMediationNetwork::SelfMediated ? "self_mediated" : "other";
    line["adType"] = adTypeName(revenue.adType);
    record_.append(line);
}

// Only later initialize calls see the change: queued answers keep their outcome and delay, and
// recordPath is ignored because record_ took its path at construction.
void LocalAdQualityService::setSimulation(const LocalAdQualityOptions& options) {
    std::lock_guard lock(mutex_);
    options_.initSucceeds = options.initSucceeds;
    options_.initSeconds = options.initSeconds;
}

}  // namespace platform
