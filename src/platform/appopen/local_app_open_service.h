#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "platform/appopen/app_open_ad_service.h"
#include "platform/appopen/local_app_open_options.h"
#include "platform/common/paced_callbacks.h"
#include "platform/common/record_file.h"

namespace eng {
class Log;
class WallClock;
}  // namespace eng

namespace platform {

// What a window front end draws for the app-open service: whether its ad is on
// screen, and for how much longer it stays by itself.
struct AppOpenScreenState {
    bool onScreen = false;
    double remainingSeconds = 0.0;
};

// An app-open ad service that runs on this machine and behaves, from the game's side,
// like a networked one: initialisation and loads take time, a load fills as its ad
// unit's fill rate draws (seeded, its own generator), an ad unit it was not configured
// with fails to load, a shown ad stays up until the player closes it or showSeconds
// pass, and every callback arrives on a worker thread during tick(). Ad ages are read
// on the wall clock. Events are recorded (tier 1-3 named, never the unit id) in
// the record file.
class LocalAppOpenService : public AppOpenAdService {
public:
    // `clock` and `log` must outlive the service.
    LocalAppOpenService(LocalAppOpenOptions options, const eng::WallClock& clock, eng::Log& log);
    ~LocalAppOpenService() override;

    void tick(double now) override;
    void initialize(InitCallback done) override;
    void load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
              LoadCallback done) override;
    void show(AppOpenAd ad, AppOpenAdListener* listener) override;
    void removeListener(AppOpenAdListener* listener) override;

    AppOpenScreenState screenState() const;
    // The player closes the ad on screen now: it is dismissed at the next tick.
    void closeCurrentAd();
    // Changes fill rates, waits and the paid value from now on; the ad-unit ids and the
    // record stay the ones given at construction.
    void setSimulation(const LocalAppOpenOptions& options);
    size_t pendingCallbacks() const { return calls_.pending(); }

private:
    struct Loaded {
        int tier = 0;          // 1-3
        int64_t loadedAt = 0;  // epoch seconds
    };

    int tierOfLocked(const std::string& adUnitId) const;
    void failPresentLocked(uint64_t session, int tier, const AdError& error);
    void scheduleDismissLocked(uint64_t session, double delay);
    // The listener of this shown ad, if it is still registered.
    AppOpenAdListener* listenerOf(uint64_t session) const;
    int tierOf(uint64_t session) const;
    void endSession(uint64_t session);
    void record(const char* event, int tier, nlohmann::ordered_json detail = nlohmann::ordered_json::object());

    const eng::WallClock& clock_;
    eng::Log& log_;
    RecordFile record_;

    mutable std::mutex mutex_;
    LocalAppOpenOptions options_;
    eng::Random random_;
    bool initialized_ = false;
    uint64_t nextId_ = 0;
    std::map<uint64_t, Loaded> loaded_;  // ads loaded and not shown yet
    struct Shown {
        AppOpenAdListener* listener = nullptr;  // emptied once the ad is over or the listener removed
        int tier = 0;
    };
    std::map<uint64_t, Shown> shown_;  // by shown ad (its id is the session)
    uint64_t onScreen_ = 0;            // the ad on screen (0 = none)
    double screenEnds_ = 0.0;

    PacedCallbacks calls_;  // last: its worker stops before anything it touches goes
};

}  // namespace platform
