/*
 * Checks that actions posted to the engine's queue, from other threads or from a running action,
 * wait for the next frame and then run on the thread that calls runFrame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/support/engine_fixture.h"

namespace {

using ActionQueueTest = EngineTest;

TEST_F(ActionQueueTest, ActionsFromEightThreadsAllRunInTheNextFrameEachThreadInOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);  // only touched on the main thread
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // t and i are captured by value because the loops move on before the action runs.
            for (int i = 0; i < kPerThread; ++i) engine.actions().post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    // Joining first means the 4000 posts are complete before the frame, so a missing entry is a
    // lost action and not a late one.
    for (auto& th : threads) th.join();
    for (const auto& s : seen) EXPECT_TRUE(s.empty()) << "nothing runs before the next frame";
    engine.runFrame();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(ActionQueueTest, AnActionPostedWhileTheQueueRunsWaitsForTheFollowingFrame) {
    std::vector<uint64_t> frames;
    engine.actions().post([&] {
        frames.push_back(engine.frameCount());
        engine.actions().post([&] { frames.push_back(engine.frameCount()); });
    });
    engine.runFrame();
    // The frame counter has already moved to 1 when the queue runs.
    EXPECT_EQ(frames, std::vector<uint64_t>{1});
    engine.runFrame();
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

}  // namespace
