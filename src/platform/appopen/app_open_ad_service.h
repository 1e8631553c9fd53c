#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"

namespace platform {

// An app-open ad is good for this long after it loaded (read on the wall clock);
// the service refuses to present an older one.
inline constexpr double kAppOpenAdLifetimeHours = 4.0;

enum class ScreenOrientation { Portrait, Landscape };

// What a load asks for beyond the ad unit; the game sends the default request.
struct AdRequest {
    std::vector<std::string> keywords;
};

// A loaded app-open ad as the game holds it: a handle the service gave out, which
// may be kept across frames (0 = none). Each ad can be shown once.
struct AppOpenAd {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const AppOpenAd&, const AppOpenAd&) = default;
};

// The answer to one load: an ad, or the error why none came.
struct AppOpenLoadResult {
    AppOpenAd ad;
    std::optional<AdError> error;
};

// What an impression earned, as a paid event reports it.
struct AdValue {
    std::string currencyCode;  // "USD"
    int64_t valueMicros = 0;   // millionths of the currency unit
};

// The callbacks of one shown ad. They arrive on the service's thread, never inside
// a call the listener makes; a listener must stay alive until the ad was dismissed
// or failed to present, or until it is removed (AppOpenAdService::removeListener).
class AppOpenAdListener {
public:
    virtual ~AppOpenAdListener() = default;
    virtual void onAdPresented() = 0;
    virtual void onAdFailedToPresent(const AdError& error) = 0;
    virtual void onAdDismissed() = 0;
    virtual void onAdImpressionRecorded() = 0;
    virtual void onAdPaid(const AdValue& value) = 0;
};

// The outside app-open ad service, separate from the ad-mediation service. Every call
// is safe from any thread, including a callback. Error messages never name an ad
// unit. The app registers its implementation with the engine
// (engine.setService<platform::AppOpenAdService>(...)) and keeps it alive for longer
// than the engine.
//
// A shown ad reports, in this order, presented, impression recorded and paid, then
// dismissed when the player closes it; or failed to present alone.
class AppOpenAdService {
public:
    using InitCallback = std::function<void()>;
    using LoadCallback = std::function<void(const AppOpenLoadResult&)>;

    virtual ~AppOpenAdService() = default;

    // The frame loop's real time (seconds) once a frame; a service that keeps time of
    // its own ignores it.
    virtual void tick(double /*now*/) {}

    // Starts the service; `done` runs once it is ready (on the service's thread).
    virtual void initialize(InitCallback done) = 0;
    // Asks for one ad of this unit; `done` runs once with the ad or the error. What
    // `done` captures must stay alive until then.
    virtual void load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                      LoadCallback done) = 0;
    // Shows a loaded ad and sends its callbacks to `listener`. An ad shown before,
    // unknown, expired, or asked for while another app-open ad is on screen fails to
    // present.
    virtual void show(AppOpenAd ad, AppOpenAdListener* listener) = 0;
    // No callback reaches `listener` after this returns (when called off the service's
    // thread, or from one of the listener's own callbacks).
    virtual void removeListener(AppOpenAdListener* listener) = 0;
};

// Error codes of the local app-open service.
inline constexpr int kAppOpenErrorInternal = 0;
inline constexpr int kAppOpenErrorInvalidRequest = 1;
inline constexpr int kAppOpenErrorNoFill = 3;
inline constexpr int kAppOpenErrorNotReady = 4;
inline constexpr int kAppOpenErrorAdReused = 5;
inline constexpr int kAppOpenErrorExpired = 6;
inline constexpr int kAppOpenErrorAdOnScreen = 7;

}  // namespace platform
