/*
 * Simulates app-open ads from load to dismissal. A load draws its result at once, but the ad
 * enters loaded_ only when the callback is delivered; show then moves it to shown_, where it stays
 * until it is dismissed or fails to present. Callbacks go through calls_ and look things up by
 * session when they run. mutex_ guards the maps, the options and the screen state, and is released
 * before game code is called, so a callback can call back into the service.
 */
#include "platform/appopen/local_app_open_service.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/time/wall_clock.h"

namespace platform {

// Member order matters here: record_ reads the path before options is moved from, and random_
// takes its seed from options_, which is initialised just before it.
LocalAppOpenService::LocalAppOpenService(LocalAppOpenOptions options, const eng::WallClock& clock, eng::Log& log)
    : clock_(clock),
      log_(log),
      record_(options.recordPath, "app-open ad", log),
      options_(std::move(options)),
      random_(options_.seed) {}

LocalAppOpenService::~LocalAppOpenService() = default;

void LocalAppOpenService::tick(double now) { calls_.tick(now); }

void LocalAppOpenService::record(const char* event, int tier, nlohmann::ordered_json detail) {
    nlohmann::ordered_json line = wallStamp(clock_.now());
    line["event"] = event;
    // Tier 0 means the ad unit is unknown or does not apply, and the line then has no tier.
    if (tier > 0) line["tier"] = tier;
    for (auto& [key, value] : detail.items()) line[key] = value;
    record_.append(line);
}

void LocalAppOpenService::initialize(InitCallback done) {
    std::lock_guard lock(mutex_);
    // Loads are accepted from this call on, without waiting for done to run.
    initialized_ = true;
    calls_.schedule(options_.initSeconds, [this, done = std::move(done)] {
        record("Initialized", 0);
        if (done) done();
    });
}

int LocalAppOpenService::tierOfLocked(const std::string& adUnitId) const {
    for (int i = 0; i < kAppOpenTiers; ++i) {
        // Tiers count from 1 so that 0 can mean not found. If two tiers share an id, the first one
        // wins.
        if (options_.tiers[static_cast<size_t>(i)].id == adUnitId) return i + 1;
    }
    return 0;
}

void LocalAppOpenService::load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                               LoadCallback done) {
    std::lock_guard lock(mutex_);
    const int tier = tierOfLocked(adUnitId);
    AppOpenLoadResult result;
    if (!initialized_) {
        result.error = AdError{kAppOpenErrorNotReady, "The ad service is not initialised."};
    } else if (tier == 0) {
        // Refused loads make no draw, so they do not shift the random sequence of later ones. A
        // draw of 0.3 fills at a rate of 0.5 but not at 0.3.
        result.error = AdError{kAppOpenErrorInvalidRequest, "The ad unit is not one of this app's."};
    } else if (random_.value() >= options_.tiers[static_cast<size_t>(tier - 1)].fillRate) {
        result.error = AdError{kAppOpenErrorNoFill, "No fill."};
    } else {
        // Counts up before use, so the first id is 1 and 0 stays free to mean no ad.
        result.ad.id = ++nextId_;
    }
    const nlohmann::ordered_json detail{
        {"orientation", orientation == ScreenOrientation::Portrait ? "portrait" : "landscape"},
        {"keywords", request.keywords}};
    calls_.schedule(options_.loadSeconds, [this, tier, result, detail, done = std::move(done)] {
        if (result.ad) {
            // The ad's age starts at delivery, not at the request. It is stored before done runs,
            // so done can show it right away.
            const int64_t at = clock_.now().epochSeconds;
            {
                std::lock_guard lock(mutex_);
                loaded_[result.ad.id] = Loaded{tier, at};
            }
            record("AdLoaded", tier, detail);
        } else {
            nlohmann::ordered_json failed = detail;
            // Each branch above sets either an ad or an error, so an empty ad always comes with an
            // error to read here.
            failed["code"] = result.error->code;
            failed["message"] = result.error->description;
            record("AdFailedToLoad", tier, failed);
        }
        if (done) done(result);
    });
}

void LocalAppOpenService::show(AppOpenAd ad, AppOpenAdListener* listener) {
    std::lock_guard lock(mutex_);
    // A shown ad's session is its own id. Each ad is shown once, whatever happens: a
    // second show finds it gone from the loaded ones.
    auto it = loaded_.find(ad.id);
    if (it == loaded_.end()) {
        calls_.schedule(0.0, [this, listener] {
            record("AdFailedToPresent", 0, {{"code", kAppOpenErrorAdReused}});
            if (listener != nullptr) {
                listener->onAdFailedToPresent({kAppOpenErrorAdReused, "The ad was shown already or never loaded."});
            }
        });
        return;
    }
    const uint64_t session = ad.id;
    const int tier = it->second.tier;
    // Age and tier are read before the erase below invalidates the iterator. 14399 seconds is
    // still under 4 hours, while 14400 gives exactly 4.0 and counts as expired.
    const double ageHours = static_cast<double>(clock_.now().epochSeconds - it->second.loadedAt) / 3600.0;
    loaded_.erase(it);
    // Entered before the checks below, because a failed present finds its listener through this
    // entry too.
    shown_[session] = Shown{listener, tier};
    if (onScreen_ != 0) {
        return failPresentLocked(session, tier, {kAppOpenErrorAdOnScreen, "Another app-open ad is on screen."});
    }
    if (ageHours >= kAppOpenAdLifetimeHours) {
        return failPresentLocked(session, tier, {kAppOpenErrorExpired, "The ad has expired."});
    }
    if (random_.value() < options_.presentFailRate) {
        return failPresentLocked(session, tier, {kAppOpenErrorInternal, "The ad could not be presented."});
    }
    // The screen is taken at once, before the presented callback is delivered, so another show in
    // between is refused.
    onScreen_ = session;
    screenEnds_ = calls_.now() + options_.showSeconds;
    const AdValue value{"USD", options_.paidMicros};
    // This and the next two callbacks are queued in the order the listener should get them. Each
    // looks the listener up again, so one removed in the meantime is skipped.
    calls_.schedule(0.0, [this, session, tier] {
        record("AdPresented", tier);
        if (AppOpenAdListener* l = listenerOf(session)) l->onAdPresented();
    });
    calls_.schedule(0.0, [this, session, tier] {
        record("AdImpression", tier, {{"adUnit", adFormatName(AdFormat::AppOpen)}});
        if (AppOpenAdListener* l = listenerOf(session)) l->onAdImpressionRecorded();
    });
    calls_.schedule(0.0, [this, session, tier, value] {
        record("AdPaid", tier, {{"currency", value.currencyCode}, {"valueMicros", value.valueMicros}});
        if (AppOpenAdListener* l = listenerOf(session)) l->onAdPaid(value);
    });
    scheduleDismissLocked(session, options_.showSeconds);
}

// Leaves onScreen_ alone, so refusing a second ad does not disturb the one showing. The listener
// is fetched before endSession erases the entry that holds it.
void LocalAppOpenService::failPresentLocked(uint64_t session, int tier, const AdError& error) {
    calls_.schedule(0.0, [this, session, tier, error] {
        record("AdFailedToPresent", tier, {{"code", error.code}, {"message", error.description}});
        AppOpenAdListener* l = listenerOf(session);
        endSession(session);
        if (l != nullptr) l->onAdFailedToPresent(error);
    });
}

void LocalAppOpenService::scheduleDismissLocked(uint64_t session, double delay) {
    calls_.schedule(
        delay,
        [this, session] {
            {
                std::lock_guard lock(mutex_);
                // A dismissal for an ad no longer on screen does nothing, so an ad is dismissed at
                // most once. The screen is freed before the listener hears of it, which lets
                // onAdDismissed show another ad.
                if (onScreen_ != session) return;
                onScreen_ = 0;
            }
            record("AdDismissed", tierOf(session));
            AppOpenAdListener* l = listenerOf(session);
            endSession(session);
            if (l != nullptr) l->onAdDismissed();
        },
        session);
}

AppOpenAdListener* LocalAppOpenService::listenerOf(uint64_t session) const {
    std::lock_guard lock(mutex_);
    auto it = shown_.find(session);
    // Null covers both an ended session and a listener that was removed or never given.
    return it == shown_.end() ? nullptr : it->second.listener;
}

int LocalAppOpenService::tierOf(uint64_t session) const {
    std::lock_guard lock(mutex_);
    auto it = shown_.find(session);
    return it == shown_.end() ? 0 : it->second.tier;
}

void LocalAppOpenService::endSession(uint64_t session) {
    std::lock_guard lock(mutex_);
    shown_.erase(session);
}

void LocalAppOpenService::removeListener(AppOpenAdListener* listener) {
    if (listener == nullptr) return;
    std::lock_guard lock(mutex_);
    for (auto& [session, shown] : shown_) {
        // Only the pointer is cleared. The entry stays, so the ad still runs its course and its
        // dismissal is recorded with the right tier.
        if (shown.listener == listener) shown.listener = nullptr;
    }
}

AppOpenScreenState LocalAppOpenService::screenState() const {
    std::lock_guard lock(mutex_);
    AppOpenScreenState s;
    s.onScreen = onScreen_ != 0;
    // Clamped because the clock can reach screenEnds_ before the dismissal has cleared onScreen_.
    if (s.onScreen) s.remainingSeconds = std::max(0.0, screenEnds_ - calls_.now());
    return s;
}

void LocalAppOpenService::closeCurrentAd() {
    std::lock_guard lock(mutex_);
    if (onScreen_ == 0) return;
    // Replaces the timed dismissal with an immediate one: an ad due to go after 5 seconds and
    // closed at 2 leaves on the next tick. Calling this again before then just replaces it once
    // more.
    calls_.cancel(onScreen_);
    scheduleDismissLocked(onScreen_, 0.0);
}

void LocalAppOpenService::setSimulation(const LocalAppOpenOptions& options) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < kAppOpenTiers; ++i) {
        // Waiting loads keep their drawn result, and an ad on screen keeps its end time and paid
        // value, since those were fixed when load or show was called. The seed is not applied
        // again.
        options_.tiers[static_cast<size_t>(i)].fillRate = options.tiers[static_cast<size_t>(i)].fillRate;
    }
    options_.presentFailRate = options.presentFailRate;
    options_.initSeconds = options.initSeconds;
    options_.loadSeconds = options.loadSeconds;
    options_.showSeconds = options.showSeconds;
    options_.paidMicros = options.paidMicros;
}

}  // namespace platform
