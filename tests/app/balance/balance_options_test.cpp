/*
 * Checks how the words after balance become a request and which combinations are refused. Each
 * test hands its words straight to parseCommandLine, so no seed is played. A good line gives
 * filled options; a bad one gives none and exit code 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

TEST(BalanceOptions, FillTheRequest) {
    const auto parsed = app::parseCommandLine({"balance", "--seeds", "3-9", "--levels", "40", "--jobs", "8", "--csv",
                                               "out.csv", "--chart", "charts", "--tuning", "t", "--videos", "--duels"});
    ASSERT_TRUE(parsed.options) << parsed.text;
    const app::AppOptions& o = *parsed.options;
    EXPECT_EQ(o.mode, app::RunMode::Balance);
    EXPECT_EQ(o.balance.firstSeed, 3u);
    EXPECT_EQ(o.balance.lastSeed, 9u);
    EXPECT_EQ(o.balance.levels, 40);
    EXPECT_EQ(o.balance.jobs, 8);
    EXPECT_EQ(o.balance.csv, "out.csv");
    EXPECT_EQ(o.balance.chartDir, "charts");
    EXPECT_EQ(o.tuningDir, "t");
    EXPECT_TRUE(o.balance.videos);
    EXPECT_TRUE(o.balance.duels);
    EXPECT_FALSE(o.balance.mergeTable);

    // A single number is a range of one, so 5 is both the first and the last seed. The merge table
    // is enough work by itself, without --levels.
    const auto one = app::parseCommandLine({"balance", "--seeds", "5", "--merge-table"});
    ASSERT_TRUE(one.options) << one.text;
    EXPECT_EQ(one.options->balance.firstSeed, 5u);
    EXPECT_EQ(one.options->balance.lastSeed, 5u);
    EXPECT_TRUE(one.options->balance.mergeTable);
    // Zero here can only mean that --jobs was not given, because an explicit --jobs 0 is refused
    // in the next test.
    EXPECT_EQ(one.options->balance.jobs, 0) << "one job per core unless told";
}

TEST(BalanceOptions, RefuseWhatCannotRun) {
    // Each list breaks one rule, so a case that gets through points to the check that missed it.
    const std::vector<std::vector<std::string>> cases = {
        {"balance", "--seeds", "1-20"},                  // neither levels nor the merge table
        {"balance", "--seeds", "9-3", "--levels", "5"},  // a range backwards
        {"balance", "--seeds", "1-x", "--levels", "5"},
        {"balance", "--seeds", "-4", "--levels", "5"},
        {"balance", "--levels", "0"},
        {"balance", "--levels", "5", "--jobs", "0"},
        {"balance", "--levels", "5", "--autoplay", "3"},  // another mode
        {"balance", "--levels", "5", "--script", "a.mfs"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto parsed = app::parseCommandLine(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
    }
}

}  // namespace
