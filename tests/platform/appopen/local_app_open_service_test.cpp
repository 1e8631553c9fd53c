/*
 * Plays app-open ads through their whole life on the local service: initialise, load a tier, show,
 * pay, dismiss. Requests return at once and their answers come on a worker thread during a later
 * tick, so the tests move the frame clock forward and then look at what the callbacks wrote down.
 * Each of the failure paths is told apart by its error code. Ads also age by the wall clock, which
 * moves separately from the frame clock.
 */
#include "platform/appopen/local_app_open_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/service_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Writes down the callbacks of a shown ad with the thread they came on.
class ShownAd : public platform::AppOpenAdListener {
public:
    Events events;
    // Grows in step with events but is not emptied by take, so a test can check the thread of
    // every callback at its end.
    std::vector<std::thread::id> threads;
    platform::AdValue paid;

    void onAdPresented() override { add("presented"); }
    void onAdFailedToPresent(const platform::AdError& e) override { add("failed " + std::to_string(e.code)); }
    void onAdDismissed() override { add("dismissed"); }
    void onAdImpressionRecorded() override { add("impression"); }
    void onAdPaid(const platform::AdValue& v) override {
        paid = v;
        add("paid");
    }
    // Hands over the events and leaves the list empty, so each expectation sees only what came
    // since the take before.
    Events take() {
        Events out;
        out.swap(events);
        return out;
    }

private:
    void add(std::string e) {
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
};

class AppOpenServiceTest : public platform_test::ServiceFixture {
protected:
    // Builds a fresh service that has not been initialised. The options are kept in the fixture as
    // well, because load needs the tier ids and loadSeconds from them.
    platform::LocalAppOpenService& make(platform::LocalAppOpenOptions o = {}) {
        o.recordPath = dir / "appopen.jsonl";
        options = o;
        service = std::make_unique<platform::LocalAppOpenService>(o, wall, log);
        return *service;
    }
    // Initialised, at t = 1.
    platform::LocalAppOpenService& ready(platform::LocalAppOpenOptions o = {}) {
        make(o);
        // A null callback is allowed when nobody waits for the end of initialisation.
        service->initialize(nullptr);
        service->tick(at(1.0));
        return *service;
    }
    // Loads `tier` (1-3) and waits for the answer.
    platform::AppOpenLoadResult load(int tier) {
        std::optional<platform::AppOpenLoadResult> got;
        // Tiers count from 1 in the tests and from 0 in the array, so tier 3 reads tiers[2].
        service->load(options.tiers[static_cast<size_t>(tier - 1)].id, platform::ScreenOrientation::Portrait, {},
                      [&](const platform::AppOpenLoadResult& r) { got = r; });
        // Moves the clock on by exactly loadSeconds, which is enough for the answer to be due.
        // Successive loads therefore each start at a later time.
        service->tick(at(frames.realTime() + options.loadSeconds));
        EXPECT_TRUE(got.has_value()) << "a load answers after loadSeconds";
        // Without an answer the caller gets a default result, so the test goes on after the failed
        // expectation instead of reading an empty optional.
        return got.value_or(platform::AppOpenLoadResult{});
    }

    platform::LocalAppOpenOptions options;
    std::unique_ptr<platform::LocalAppOpenService> service;
    ShownAd listener;
};

TEST_F(AppOpenServiceTest, InitialisationAndLoadsAnswerOnTheWorkerDuringALaterTick) {
    make();
    bool initialised = false;
    std::thread::id initThread;
    service->initialize([&] {
        initialised = true;
        initThread = std::this_thread::get_id();
    });
    EXPECT_FALSE(initialised);
    service->tick(at(0.1));
    EXPECT_FALSE(initialised) << "not before initSeconds";
    service->tick(at(0.2));
    EXPECT_TRUE(initialised);
    EXPECT_NE(initThread, std::this_thread::get_id());
}

TEST_F(AppOpenServiceTest, EachTierFillsAsItsRateSaysAndUnknownUnitsOrAnUnstartedServiceFail) {
    platform::LocalAppOpenOptions o;
    // Rates of 0 and 1 take chance out of the test. Tier 3 keeps its default rate and is expected
    // to fill.
    o.tiers[0].fillRate = 0.0;
    o.tiers[1].fillRate = 0.0;
    ready(o);
    const platform::AppOpenLoadResult t1 = load(1), t2 = load(2), t3 = load(3);
    ASSERT_TRUE(t1.error && t2.error);
    EXPECT_EQ(t1.error->code, platform::kAppOpenErrorNoFill);
    EXPECT_FALSE(t1.ad);
    EXPECT_FALSE(t3.error);
    EXPECT_TRUE(t3.ad);

    std::optional<platform::AppOpenLoadResult> unknown;
    // The service is initialised here, so the id is the one thing wrong with this request.
    service->load("someone-elses-unit", platform::ScreenOrientation::Portrait, {},
                  [&](const platform::AppOpenLoadResult& r) { unknown = r; });
    service->tick(at(10.0));
    ASSERT_TRUE(unknown && unknown->error);
    EXPECT_EQ(unknown->error->code, platform::kAppOpenErrorInvalidRequest);

    // This also puts the default options back, so the tier id used below is a valid one and the
    // error can come only from the missing initialisation.
    make();  // never initialised
    std::optional<platform::AppOpenLoadResult> early;
    service->load(options.tiers[0].id, platform::ScreenOrientation::Portrait, {},
                  [&](const platform::AppOpenLoadResult& r) { early = r; });
    service->tick(at(20.0));
    ASSERT_TRUE(early && early->error);
    EXPECT_EQ(early->error->code, platform::kAppOpenErrorNotReady);
}

TEST_F(AppOpenServiceTest, AShownAdIsPresentedPaidAndDismissedByItselfOrByTheCloseButton) {
    platform::LocalAppOpenOptions o;
    o.showSeconds = 4.0;
    o.paidMicros = 2500;
    ready(o);
    const platform::AppOpenAd first = load(1).ad;
    // The screen counts as taken as soon as show returns, although the listener hears of it only
    // in the next tick.
    service->show(first, &listener);
    EXPECT_TRUE(listener.events.empty()) << "nothing inside show";
    EXPECT_TRUE(service->screenState().onScreen);
    service->tick(at(frames.realTime() + 0.02));
    // One tick delivers all three callbacks, in this order.
    EXPECT_EQ(listener.take(), (Events{"presented", "impression", "paid"}));
    EXPECT_EQ(listener.paid.currencyCode, "USD");
    EXPECT_EQ(listener.paid.valueMicros, 2500);
    // The ad has been up for 0.02 + 3.9 = 3.92 seconds, just short of 4.0. The next step of 0.2
    // brings it to 4.12 and past its end.
    service->tick(at(frames.realTime() + 3.9));
    EXPECT_TRUE(listener.events.empty()) << "still up before showSeconds";
    service->tick(at(frames.realTime() + 0.2));
    EXPECT_EQ(listener.take(), (Events{"dismissed"}));
    EXPECT_FALSE(service->screenState().onScreen);

    const platform::AppOpenAd second = load(1).ad;
    service->show(second, &listener);
    service->tick(at(frames.realTime() + 0.02));
    listener.take();
    // Closing behaves like show: the dismissal is delivered by the next tick.
    service->closeCurrentAd();
    service->tick(at(frames.realTime() + 0.02));
    EXPECT_EQ(listener.take(), (Events{"dismissed"}));
    // Ten seconds is well past the 4.0 of showSeconds, so a timer left over from the closed ad
    // would send a second dismissal here.
    service->tick(at(frames.realTime() + 10.0));
    EXPECT_TRUE(listener.events.empty()) << "the ad's own end was cancelled";
    for (const std::thread::id& t : listener.threads) EXPECT_NE(t, std::this_thread::get_id());
}

TEST_F(AppOpenServiceTest, AnAdFailsToPresentWhenShownTwiceExpiredOverAnotherOrByChance) {
    // Each case spoils the showing in its own way between load and show. The first shows and
    // closes the ad with a listener of its own, and ticks until the dismissal is delivered before
    // that local listener goes out of scope. The second moves only the wall clock, by 4 * 3600 =
    // 14400 seconds, and an ad of exactly that age already counts as expired. The third leaves a
    // tier 2 ad on screen, shown without a listener.
    const struct {
        const char* what;
        double presentFailRate;
        std::function<void(platform::AppOpenAd)> before;  // between load and show
        int code;
    } cases[] = {
        {"shown twice", 0.0,
         [this](platform::AppOpenAd ad) {
             ShownAd other;
             service->show(ad, &other);
             service->tick(at(frames.realTime() + 0.02));
             service->closeCurrentAd();
             service->tick(at(frames.realTime() + 0.02));
         },
         platform::kAppOpenErrorAdReused},
        {"four hours old", 0.0, [this](platform::AppOpenAd) { wall.move(4.0 * 3600.0); },
         platform::kAppOpenErrorExpired},
        {"another on screen", 0.0, [this](platform::AppOpenAd) { service->show(load(2).ad, nullptr); },
         platform::kAppOpenErrorAdOnScreen},
        {"by chance", 1.0, [](platform::AppOpenAd) {}, platform::kAppOpenErrorInternal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LocalAppOpenOptions o;
        o.presentFailRate = c.presentFailRate;
        // A new service for each case, so no ad from the case before is still on screen.
        ready(o);
        const platform::AppOpenAd ad = load(1).ad;
        ASSERT_TRUE(ad);
        c.before(ad);
        listener.take();
        service->show(ad, &listener);
        service->tick(at(frames.realTime() + 0.02));
        // The failure is the only event: a refused ad is not presented first, and nothing follows.
        EXPECT_EQ(listener.take(), (Events{"failed " + std::to_string(c.code)}));
    }
}

TEST_F(AppOpenServiceTest, ARemovedListenerHearsNothingMore) {
    ready();
    service->show(load(1).ad, &listener);
    // Comes before the first tick, so even the callbacks already waiting from show must not reach
    // the listener.
    service->removeListener(&listener);
    service->tick(at(frames.realTime() + 10.0));
    EXPECT_TRUE(listener.events.empty());
    EXPECT_FALSE(service->screenState().onScreen) << "the ad still ran its course";
}

TEST_F(AppOpenServiceTest, TheRecordNamesTiersAndTheFormatNeverAnAdUnitId) {
    platform::LocalAppOpenOptions o;
    // The ids share a prefix that a search can find anywhere in a record line. Tier 1 never fills
    // and tier 2 always does, which puts both load results in the record.
    o.tiers = {{{"AOA-UNIT-ONE-7f3a", 0.0}, {"AOA-UNIT-TWO-7f3a", 1.0}, {"AOA-UNIT-THREE-7f3a", 1.0}}};
    ready(o);
    load(1);
    service->show(load(2).ad, &listener);
    service->tick(at(frames.realTime() + 10.0));
    // The service goes first, so the file is read only when nothing writes to it any more.
    service.reset();
    const auto lines = records("appopen.jsonl");
    Events seen;
    for (const auto& l : lines) {
        // Joins event and tier into one string, such as "AdLoaded 2". Initialized belongs to no
        // tier and stays bare.
        seen.push_back(l["event"].get<std::string>() + (l.contains("tier") ? " " + l["tier"].dump() : ""));
        EXPECT_EQ(l.dump().find("AOA-UNIT"), std::string::npos) << l.dump();
        EXPECT_TRUE(l.contains("time"));
    }
    EXPECT_EQ(seen, (Events{"Initialized", "AdFailedToLoad 1", "AdLoaded 2", "AdPresented 2", "AdImpression 2",
                            "AdPaid 2", "AdDismissed 2"}));
    // Index 4 is the AdImpression line. Its adUnit field carries the ad format where an id might
    // be expected.
    EXPECT_EQ(lines[4]["adUnit"], "app_open");
}

}  // namespace
