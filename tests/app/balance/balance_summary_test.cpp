/*
 * Checks the figures drawn from balance runs, level by level, and the weak spots found in them. A
 * small hand-made set of attempts goes through summarise, then findBreaks, then printSummary, each
 * step working on the result of the one before. The expected numbers can all be worked out by hand
 * from the fixture.
 */
#include "app/balance/balance_summary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using app::balance::AttemptRow;
using app::balance::SeedRun;

// Fills only the fields these tests need. In the fixture, retries is the number of earlier losses
// on the same level, so a winning row carries the seed's final count.
AttemptRow row(uint64_t seed, int level, bool won, int retries, double seconds, int64_t coins,
               const char* kind = "normal") {
    AttemptRow r;
    r.seed = seed;
    r.level = level;
    r.kind = kind;
    r.won = won;
    r.retries = retries;
    r.fightSeconds = seconds;
    r.coinsAfter = coins;
    return r;
}

// Two seeds over three levels: level 2 is a wall for seed 1 (three losses) and lost
// once by seed 2; level 3 is never lost; a duel row counts nowhere.
std::vector<SeedRun> fixture() {
    SeedRun a, b;
    a.seed = 1;
    a.rows = {row(1, 1, true, 0, 10, 100),
              row(1, 2, false, 0, 20, 110, "boss"),
              row(1, 2, false, 1, 30, 120, "boss"),
              row(1, 2, false, 2, 25, 130, "boss"),
              row(1, 2, true, 3, 12, 400, "boss"),
              row(1, 3, false, 0, 9, 400, "duel"),
              row(1, 3, true, 0, 8, 500)};
    b.seed = 2;
    b.rows = {row(2, 1, true, 0, 14, 90), row(2, 2, false, 0, 22, 95, "boss"), row(2, 2, true, 1, 18, 300, "boss"),
              row(2, 3, true, 0, 7, 420)};
    return {a, b};
}

TEST(BalanceSummary, PerLevelRatesRetriesTimesAndCoins) {
    const auto levels = app::balance::summarise(fixture());
    ASSERT_EQ(levels.size(), 3u);
    const auto& boss = levels[1];
    EXPECT_EQ(boss.level, 2);
    EXPECT_EQ(boss.kind, "boss");
    EXPECT_EQ(boss.seeds, 2);
    EXPECT_EQ(boss.attempts, 6);
    // Two wins in six attempts: seed 1 needed four tries and seed 2 needed two.
    EXPECT_DOUBLE_EQ(boss.winRate, 2.0 / 6.0);
    EXPECT_DOUBLE_EQ(boss.meanRetries, 2.0) << "3 and 1";
    EXPECT_EQ(boss.maxRetries, 3);
    EXPECT_DOUBLE_EQ(boss.maxSeconds, 30.0);
    // Sorted, the six times are 12, 18, 20, 22, 25 and 30; with an even count the upper middle one
    // is taken, not the mean of 20 and 22.
    EXPECT_DOUBLE_EQ(boss.medianSeconds, 22.0);
    EXPECT_EQ(levels[2].attempts, 2) << "the duel is left out";
    EXPECT_EQ(levels[2].medianCoins, 500) << "the upper middle of 420 and 500";
}

TEST(BalanceSummary, BreaksNameHardLevelsAndTheLossFreeTail) {
    const auto levels = app::balance::summarise(fixture());
    const auto breaks = app::balance::findBreaks(levels);
    EXPECT_EQ(breaks.hardLevels, std::vector<int>{2});
    // Seed 1 needed exactly three retries on level 2, and three is not over three.
    EXPECT_EQ(breaks.overThreeRetries, std::vector<int>{});
    // Level 1 was never lost either, but the loss-free tail must reach the last level unbroken, so
    // it starts after level 2.
    EXPECT_EQ(breaks.neverLostFrom, 3);
    std::ostringstream out;
    app::balance::printSummary(levels, breaks, out);
    EXPECT_NE(out.str().find("win rate below 50 %: 2\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no loss from level 3 to the end of the range"), std::string::npos) << out.str();

    // A loss on the last level: no loss-free tail.
    auto runs = fixture();
    runs[1].rows.push_back(row(2, 4, false, 0, 5, 420));
    EXPECT_EQ(app::balance::findBreaks(app::balance::summarise(runs)).neverLostFrom, 0);
}

}  // namespace
