/*
 * Checks the coin arithmetic at the limits of a signed 64-bit integer, the conversion of
 * fractional prices to whole coins, and the parsing of saved amounts. Arithmetic and conversion
 * clamp a result that is too large, whereas parsing rejects such text outright.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/wallet_math.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Every whole-coin operation at and around the 64-bit edges: a result that fits
// is exact, one that does not stops at the limit on its side.
enum class CoinOp { Add, Sub, Mul };

struct CoinCase {
    CoinOp op;
    int64_t a;
    int64_t b;
    int64_t expected;
};

// Lets one table cover the three operations by sending a row to the function its op names.
int64_t apply(const CoinCase& c) {
    switch (c.op) {
        case CoinOp::Add:
            return game::addCoins(c.a, c.b);
        case CoinOp::Sub:
            return game::subCoins(c.a, c.b);
        case CoinOp::Mul:
            return game::mulCoins(c.a, c.b);
    }
    // Reached only if op holds none of the listed values; it gives the function a result on that
    // path too.
    return 0;
}

TEST(WalletMath, ArithmeticSaturatesAtTheSixtyFourBitEdges) {
    const CoinCase cases[] = {
        {CoinOp::Add, 50, -50, 0},         {CoinOp::Add, kMax - 1, 5, kMax},
        {CoinOp::Add, kMin + 1, -5, kMin}, {CoinOp::Add, kMax, kMin, -1},
        {CoinOp::Add, kMax, 0, kMax},      {CoinOp::Add, kMin, kMin, kMin},
        {CoinOp::Sub, 100, 30, 70},        {CoinOp::Sub, 0, kMax, -kMax},
        {CoinOp::Sub, 0, kMin, kMax},      {CoinOp::Sub, -1, kMax, kMin},
        {CoinOp::Sub, kMin, 1, kMin},      {CoinOp::Sub, kMax, -1, kMax},
        {CoinOp::Sub, kMin, kMin, 0},      {CoinOp::Mul, 30, 10, 300},
        {CoinOp::Mul, kMax, 1, kMax},      {CoinOp::Mul, kMax / 2 + 1, 2, kMax},
        {CoinOp::Mul, kMin, -1, kMax},     {CoinOp::Mul, kMin, 1, kMin},
        {CoinOp::Mul, kMax, -2, kMin},     {CoinOp::Mul, -kMax, 2, kMin},
        {CoinOp::Mul, kMin, 0, 0},
    };
    // Two rows show how narrow the edge is: -1 - kMax is exactly kMin and needs no clamping, while
    // (kMax / 2 + 1) * 2 is 2^63, one more than kMax, and stops at kMax.
    for (const CoinCase& c : cases) {
        EXPECT_EQ(apply(c), c.expected) << "op " << static_cast<int>(c.op) << " of " << c.a << " and " << c.b;
    }
}

TEST(WalletMath, PricesTruncateTowardZeroAndSaturate) {
    EXPECT_EQ(game::truncateCoins(120.9), 120);
    EXPECT_EQ(game::truncateCoins(-3.7), -3);
    EXPECT_EQ(game::truncateCoins(1e30), kMax);
    EXPECT_EQ(game::truncateCoins(-1e30), kMin);
    // NaN lies on neither side of the range, so it has no limit to stop at and becomes 0.
    EXPECT_EQ(game::truncateCoins(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(WalletMath, SavedAmountParsesOnlyPlainDecimals) {
    EXPECT_EQ(game::parseCoins("50"), 50);
    EXPECT_EQ(game::parseCoins("-12"), -12);
    EXPECT_EQ(game::parseCoins("9223372036854775807"), kMax);
    // The long number is kMax + 1. Rejected text gives an empty result, which a caller can tell
    // apart from a saved 0.
    for (const char* bad : {"", "abc", "12x", " 5", "9223372036854775808", "1e3", "+5"}) {
        EXPECT_FALSE(game::parseCoins(bad)) << bad;
    }
}

}  // namespace
