/*
 * Simulates an ad-mediation service on the caller's clock. Requests change state under mutex_ and
 * put an event with a due time into pending_; nothing is delivered until tick advances the clock,
 * takes out what has come due and hands it to worker_. There each event is first written to the
 * record and then delivered. Callbacks start without mutex_ held and use a copy of the listener
 * lists, so listeners can call back in. Methods ending in Locked expect the caller to hold mutex_.
 */
#include "platform/ads/local_mediation_service.h"

#include <algorithm>
#include <cassert>

#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace platform {

namespace {

// Null and repeated pointers are dropped, so that a listener is not called twice for one event.
// The list does not own its entries: a listener has to be removed before it is destroyed.
template <typename T>
void addOnce(std::vector<T*>& list, T* item) {
    if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// random_ is seeded from options_ because the parameter has been moved from; this needs options_
// declared ahead of random_ in the class. `outcomes` must outlive the service. If the record
// cannot be opened, the service runs without one.
LocalMediationService::LocalMediationService(LocalAdsOptions options, ScriptedAdOutcomes& outcomes, eng::Log& log)
    : options_(std::move(options)), log_(log), outcomes_(outcomes), random_(options_.seed) {
    if (!options_.eventLogPath.empty()) {
        if (!recordFile_.open(options_.eventLogPath, options_.eventLogLimits)) {
            log_.info("ad service: no ad event record: " + eng::shownText(recordFile_.problem(), eng::kShownPathLimit));
        }
    }
}

LocalMediationService::~LocalMediationService() = default;

void LocalMediationService::tick(double now) {
    assert(!worker_.onWorkerThread() && "tick is called by the game, not from a callback");
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex_);
        // A smaller `now` leaves the clock where it is, so time does not run backwards for events
        // already scheduled.
        now_ = std::max(now_, now);
        // Due events leave pending_ before the callbacks run, so whatever a callback schedules
        // waits for a later tick, even with delay 0.
        auto notDue =
            std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due <= now_; });
        due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
        pending_.erase(pending_.begin(), notDue);
    }
    if (due.empty()) return;
    // Equal due times fall back to scheduling order, which keeps opened ahead of closed. After a
    // jump from 0 to 5, an event due at 0.5 still comes before one due at 3.0.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    std::vector<std::function<void()>> calls;
    calls.reserve(due.size());
    for (Pending& p : due) {
        calls.push_back([this, p = std::move(p)] {
            record(p.due, p.event, p.detail);
            p.deliver();
        });
    }
    worker_.runAll(std::move(calls));
}

void LocalMediationService::scheduleLocked(double delay, std::string event, nlohmann::json detail,
                                           std::function<void()> deliver, uint64_t endsSession) {
    // With now_ at 10, a delay of 0.5 is due at 10.5. A delay of 0 or less is due at now_, which
    // the next tick accepts even if its clock has not moved.
    pending_.push_back(Pending{now_ + std::max(0.0, delay), nextOrder_++, endsSession, std::move(event),
                               std::move(detail), std::move(deliver)});
}

// Takes one draw per call, so the order of the load calls decides which of them gets which draw.
// The comparison is strict: a draw of 0.3 fails at rate 0.3.
bool LocalMediationService::fillsLocked(double rate) { return random_.value() < rate; }

void LocalMediationService::cancelEndingLocked(uint64_t session) {
    std::erase_if(pending_, [&](const Pending& p) { return p.endsSession == session; });
}

LocalMediationService::Listeners LocalMediationService::listeners() const {
    std::lock_guard lock(mutex_);
    return listeners_;
}

void LocalMediationService::record(double time, const std::string& event, const nlohmann::json& detail) {
    std::lock_guard lock(recordMutex_);
    if (!recordFile_.isOpen()) return;
    // Events scheduled with {} carry a null value, which becomes an empty object here so the
    // fields below can be added.
    nlohmann::json line = detail.is_object() ? detail : nlohmann::json::object();
    line["time"] = time;
    line["event"] = event;
    if (!recordFile_.append(line.dump() + '\n')) {
        log_.info("ad service: the ad event record stops: " +
                  eng::shownText(recordFile_.problem(), eng::kShownPathLimit));
    }
}

AdScreenState LocalMediationService::screenState() const {
    std::lock_guard lock(mutex_);
    AdScreenState s;
    s.bannerShown = bannerWanted_ && bannerLoaded_;
    s.onScreen = onScreen_;
    s.placement = screenPlacement_;
    // Clamped because the clock can pass screenEnds_ before the close is delivered.
    s.remainingSeconds = onScreen_ == AdOnScreen::None ? 0.0 : std::max(0.0, screenEnds_ - now_);
    return s;
}

bool LocalMediationService::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

bool LocalMediationService::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

size_t LocalMediationService::pendingCallbacks() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void LocalMediationService::init(const std::string& appKey, const std::vector<AdUnit>& units) {
    std::lock_guard lock(mutex_);
    // A second init is ignored as a whole, even with another key. Of the key, only whether it is
    // empty is kept.
    if (initStarted_) return;
    initStarted_ = true;
    keySet_ = !appKey.empty();
    unitCount_ = units.size();
    scheduleLocked(options_.initSeconds, "SdkInitializationCompleted", {}, [this] {
        for (SdkInitListener* l : listeners().init) l->onSdkInitializationCompleted();
    });
}

// Switches the local service does not need; accepted as a networked service would.
void LocalMediationService::setNetworkStateTracking(bool /*on*/) {}
void LocalMediationService::setClientSideCallbacks(bool /*on*/) {}
void LocalMediationService::setAdaptersDebug(bool /*on*/) {}

void LocalMediationService::validateIntegration() {
    std::lock_guard lock(mutex_);
    // Says whether things are configured, never what they are.
    log_.info(std::string("ad service: local integration, app key ") + (keySet_ ? "set" : "not set") + ", " +
              std::to_string(unitCount_) + " ad units started");
}

// Both are written to the event record at the next tick, like the callbacks.
void LocalMediationService::setConsent(bool consent) {
    std::lock_guard lock(mutex_);
    consent_ = consent;
    // consent_ already applies to impressions scheduled from here on; the event only serves the
    // record. It gets a lambda that does nothing because tick calls deliver unchecked, and an
    // empty std::function would throw.
    scheduleLocked(0.0, "ConsentSet", {{"consent", consent}}, [] {});
}

void LocalMediationService::onApplicationPause(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
    scheduleLocked(0.0, "ApplicationPause", {{"paused", paused}}, [] {});
}

void LocalMediationService::setSimulation(const LocalAdsOptions& options) {
    std::lock_guard lock(mutex_);
    // The constructor opened the record file with these settings, so they outlast the new options.
    // Loads and endings already scheduled keep their results and times.
    const std::filesystem::path record = options_.eventLogPath;
    const eng::RotationLimits limits = options_.eventLogLimits;
    const uint64_t seed = options_.seed;
    options_ = options;
    options_.eventLogPath = record;
    options_.eventLogLimits = limits;
    options_.seed = seed;  // the generator runs on; the seed is only where it began
}

void LocalMediationService::addSdkInitListener(SdkInitListener* l) {
    std::lock_guard lock(mutex_);
    addOnce(listeners_.init, l);
}
void LocalMediationService::addImpressionListener(ImpressionListener* l) {
    std::lock_guard lock(mutex_);
    addOnce(listeners_.impression, l);
}
void LocalMediationService::addBannerListener(BannerAdListener* l) {
    std::lock_guard lock(mutex_);
    addOnce(listeners_.banner, l);
}
void LocalMediationService::addInterstitialListener(InterstitialAdListener* l) {
    std::lock_guard lock(mutex_);
    addOnce(listeners_.interstitial, l);
}
void LocalMediationService::addRewardedVideoListener(RewardedVideoAdListener* l) {
    std::lock_guard lock(mutex_);
    addOnce(listeners_.rewarded, l);
}
// Erasing an unknown pointer does nothing. A delivery under way keeps its own copy of the list, so
// a removal counts from the next copy on.
void LocalMediationService::removeSdkInitListener(SdkInitListener* l) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_.init, l);
}
void LocalMediationService::removeImpressionListener(ImpressionListener* l) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_.impression, l);
}
void LocalMediationService::removeBannerListener(BannerAdListener* l) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_.banner, l);
}
void LocalMediationService::removeInterstitialListener(InterstitialAdListener* l) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_.interstitial, l);
}
void LocalMediationService::removeRewardedVideoListener(RewardedVideoAdListener* l) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_.rewarded, l);
}

}  // namespace platform
