#include "platform/common/paced_callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(PacedCallbacksTest, CallsRunOnTheWorkerInDueThenSchedulingOrderOnlyOnceDue) {
    platform::PacedCallbacks calls;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    auto note = [&](std::string what) {
        return [&, what] {
            ran.push_back(what);
            threads.push_back(std::this_thread::get_id());
        };
    };
    calls.schedule(1.0, note("late"));
    calls.schedule(0.5, note("first"));
    calls.schedule(0.5, note("second"));
    calls.schedule(-3.0, note("now"));  // a negative wait is no wait
    EXPECT_TRUE(ran.empty()) << "nothing inside schedule";
    calls.tick(0.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    calls.tick(0.7);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "first", "second"}));
    calls.tick(0.2);  // time never goes back: still 0.7
    calls.tick(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "first", "second", "late"}));
    for (const std::thread::id& t : threads) EXPECT_NE(t, std::this_thread::get_id());
}

// A callback that retries at once must not run again within the same tick, or a
// failing load would spin.
TEST(PacedCallbacksTest, ACallScheduledByACallbackWaitsForTheNextTick) {
    platform::PacedCallbacks calls;
    int runs = 0;
    std::function<void()> retry = [&] {
        ++runs;
        calls.schedule(0.0, retry);
    };
    calls.schedule(0.0, retry);
    for (int tick = 1; tick <= 3; ++tick) {
        calls.tick(1.0);  // the same time each tick
        EXPECT_EQ(runs, tick);
    }
    EXPECT_EQ(calls.pending(), 1u);
}

TEST(PacedCallbacksTest, CancelDropsOnlyTheCallsOfItsTag) {
    platform::PacedCallbacks calls;
    std::vector<int> ran;
    calls.schedule(
        1.0, [&] { ran.push_back(1); }, 7);
    calls.schedule(
        1.0, [&] { ran.push_back(2); }, 8);
    calls.schedule(
        1.0, [&] { ran.push_back(3); }, 7);
    calls.schedule(1.0, [&] { ran.push_back(4); });
    calls.cancel(7);
    calls.cancel(0);  // untagged calls cannot be cancelled
    calls.tick(2.0);
    EXPECT_EQ(ran, (std::vector<int>{2, 4}));
}

}  // namespace
