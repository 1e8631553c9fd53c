#include <gtest/gtest.h>

#include <limits>

#include "game/core/wallet_math.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(WalletMath, AdditionsSaturateInsteadOfWrapping) {
    EXPECT_EQ(game::addCoins(50, -50), 0);
    EXPECT_EQ(game::addCoins(kMax - 1, 5), kMax);
    EXPECT_EQ(game::addCoins(kMin + 1, -5), kMin);
    EXPECT_EQ(game::addCoins(kMax, kMin), -1);
}

TEST(WalletMath, PricesTruncateTowardZeroAndSaturate) {
    EXPECT_EQ(game::truncateCoins(120.9), 120);
    EXPECT_EQ(game::truncateCoins(-3.7), -3);
    EXPECT_EQ(game::truncateCoins(1e30), kMax);
    EXPECT_EQ(game::truncateCoins(-1e30), kMin);
    EXPECT_EQ(game::truncateCoins(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(WalletMath, SavedAmountParsesOnlyPlainDecimals) {
    EXPECT_EQ(game::parseCoins("50"), 50);
    EXPECT_EQ(game::parseCoins("-12"), -12);
    EXPECT_EQ(game::parseCoins("9223372036854775807"), kMax);
    for (const char* bad : {"", "abc", "12x", " 5", "9223372036854775808", "1e3", "+5"}) {
        EXPECT_FALSE(game::parseCoins(bad)) << bad;
    }
}

}  // namespace
