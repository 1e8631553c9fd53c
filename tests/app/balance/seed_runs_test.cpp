#include "app/balance/seed_runs.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/balance/balance_csv.h"

namespace {

app::AppOptions request(uint64_t first, uint64_t last, int levels) {
    app::AppOptions o;
    o.mode = app::RunMode::Balance;
    o.balance.firstSeed = first;
    o.balance.lastSeed = last;
    o.balance.levels = levels;
    return o;
}

std::string csvOf(const std::vector<app::balance::SeedRun>& runs) {
    std::ostringstream out;
    app::balance::writeCsv(runs, out);
    return out.str();
}

// Game instances on worker threads share nothing they change: the CSV is the same
// byte for byte whatever the number of jobs.
TEST(BalanceSeedRuns, OneJobAndEightJobsWriteTheSameCsv) {
    const auto options = request(1, 4, 3);
    const auto alone = app::balance::playSeeds(options, 1);
    const auto together = app::balance::playSeeds(options, 8);
    for (const auto& run : alone) EXPECT_EQ(run.failure, "") << "seed " << run.seed;
    const std::string csv = csvOf(alone);
    EXPECT_EQ(csv, csvOf(together));
    // Every seed won its way to level 3 and each row names its seed, in order.
    ASSERT_EQ(alone.size(), 4u);
    for (size_t i = 0; i < alone.size(); ++i) {
        ASSERT_FALSE(alone[i].rows.empty());
        EXPECT_EQ(alone[i].rows.front().seed, 1 + i);
        EXPECT_EQ(alone[i].rows.front().level, 1);
        EXPECT_EQ(alone[i].rows.back().level, 3);
        EXPECT_TRUE(alone[i].rows.back().won);
    }
}

TEST(BalanceSeedRuns, RowsCountRetriesAndCoins) {
    const auto runs = app::balance::playSeeds(request(2, 2, 5), 1);
    ASSERT_EQ(runs.size(), 1u);
    int lastLevel = 0, expectedRetries = 0;
    int64_t wallet = -1;
    for (const auto& r : runs[0].rows) {
        if (r.level != lastLevel) expectedRetries = 0;
        EXPECT_EQ(r.retries, expectedRetries) << "level " << r.level;
        if (wallet >= 0) {
            EXPECT_EQ(r.coinsBefore, wallet) << "each attempt starts with the last one's wallet";
        }
        wallet = r.coinsAfter;
        expectedRetries += r.won ? 0 : 1;
        lastLevel = r.level;
        EXPECT_GE(r.videosOffered, r.videosDeclined);
        EXPECT_GT(r.heroes, 0);
    }
    // Level 5 is a boss.
    EXPECT_EQ(runs[0].rows.back().kind, "boss");
}

}  // namespace
