/*
 * Runs the scripted queue of ad outcomes on one thread, round-trips each outcome through its text
 * name, and then puts the queue under several threads at once. The argument given to next is what
 * comes back when nothing is queued, so the tests choose it to tell a queued outcome from an empty
 * queue. The threaded test counts what it takes and compares the totals with what was pushed.
 */
#include "platform/ads/ad_outcomes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using platform::RewardedOutcome;

TEST(ScriptAdOutcomesTest, OutcomesComeOutInPushOrderThenTheFallback) {
    platform::ScriptedAdOutcomes queue;
    queue.push(RewardedOutcome::Close);
    queue.push(RewardedOutcome::Fail);
    queue.push(RewardedOutcome::Complete);
    EXPECT_EQ(queue.pending(), 3u);
    // The fallback here and in the next two calls differs from the expected outcome, so a queue
    // that ran dry too early would show.
    EXPECT_EQ(queue.next(RewardedOutcome::Fail), RewardedOutcome::Close);
    EXPECT_EQ(queue.next(RewardedOutcome::Close), RewardedOutcome::Fail);
    EXPECT_EQ(queue.next(RewardedOutcome::Fail), RewardedOutcome::Complete);
    // The queue is now empty. Two different fallbacks prove that the argument itself comes back,
    // not a fixed outcome or the last one taken.
    EXPECT_EQ(queue.next(RewardedOutcome::Close), RewardedOutcome::Close);
    EXPECT_EQ(queue.next(RewardedOutcome::Fail), RewardedOutcome::Fail);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(ScriptAdOutcomesTest, NamesReadBack) {
    for (RewardedOutcome o : {RewardedOutcome::Complete, RewardedOutcome::Close, RewardedOutcome::Fail}) {
        EXPECT_EQ(platform::parseOutcome(platform::outcomeName(o)), o);
    }
    EXPECT_EQ(platform::outcomeName(RewardedOutcome::Close), "close");
    // Names match by exact case: "complete" reads back, "Complete" gives no outcome.
    EXPECT_FALSE(platform::parseOutcome("Complete"));
    EXPECT_FALSE(platform::parseOutcome(""));
}

// Pushes from several threads while another takes: nothing is lost or doubled.
TEST(ScriptAdOutcomesTest, ConcurrentPushesAndTakesLoseNothing) {
    platform::ScriptedAdOutcomes queue;
    constexpr int kPerProducer = 2000;
    std::vector<std::thread> producers;
    for (RewardedOutcome o : {RewardedOutcome::Complete, RewardedOutcome::Close, RewardedOutcome::Complete}) {
        producers.emplace_back([&queue, o] {
            for (int i = 0; i < kPerProducer; ++i) queue.push(o);
        });
    }
    // Plain ints suffice: while the threads run only the consumer touches them, and the join comes
    // before the test reads them.
    int complete = 0;
    int close = 0;
    std::thread consumer([&] {
        // Fail is never pushed, so it marks an empty queue.
        while (complete + close < 3 * kPerProducer) {
            switch (queue.next(RewardedOutcome::Fail)) {
                case RewardedOutcome::Complete:
                    ++complete;
                    break;
                case RewardedOutcome::Close:
                    ++close;
                    break;
                case RewardedOutcome::Fail:
                    std::this_thread::yield();
                    break;
            }
        }
    });
    for (auto& t : producers) t.join();
    consumer.join();
    // Two of the three producers push Complete, which makes 4000 against 2000 Close. The consumer
    // stops after 6000 takes, so a doubled outcome would remain in pending or upset these totals.
    EXPECT_EQ(complete, 2 * kPerProducer);
    EXPECT_EQ(close, kPerProducer);
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
