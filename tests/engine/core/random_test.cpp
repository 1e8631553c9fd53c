/*
 * Checks the seeded generator through its public calls: the bounds that rangeInt and rangeFloat
 * keep, and the repeatable sequence that a seed gives. The seeds are fixed, so the uniformity
 * check draws the same numbers on every run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"

namespace {

TEST(Random, IntegerRangeIncludesBothEndsAndNothingElse) {
    eng::Random rng(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[rng.rangeInt(-2, 3)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 3);
    // 4000 draws over six values average about 667 each, so 500 leaves room for chance.
    for (const auto& [value, count] : seen) EXPECT_GT(count, 500) << value;  // roughly uniform
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    eng::Random a(42), b(42), c(43);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int va = a.rangeInt(0, 1000);
        first.push_back(va);
        EXPECT_EQ(va, b.rangeInt(0, 1000));
        // One differing draw in 50 is enough, since two seeds may agree on single values.
        differs |= va != c.rangeInt(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.reseed(42);
    for (int v : first) EXPECT_EQ(a.rangeInt(0, 1000), v);
}

TEST(Random, DegenerateAndExtremeRanges) {
    eng::Random rng(1);
    EXPECT_EQ(rng.rangeInt(5, 5), 5);
    const int swapped = rng.rangeInt(9, 4);
    EXPECT_GE(swapped, 4);
    EXPECT_LE(swapped, 9);
    for (int i = 0; i < 100; ++i) {
        const int v = rng.rangeInt(INT32_MIN, INT32_MAX);  // span of 2^32 must not overflow
        (void)v;
        const float f = rng.rangeFloat(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 2.0f);
    }
}

}  // namespace
