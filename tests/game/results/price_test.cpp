#include <gtest/gtest.h>

#include "game/results/recruit_price.h"
#include "game/support/results_scene_fixture.h"

namespace {

struct PriceCase {
    float price;
    int64_t target;
    int64_t wallet;
    float expected;
};

class ResultsPriceRule : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ResultsPriceRule, ReaimsOnePrice) {
    const PriceCase& c = GetParam();
    EXPECT_FLOAT_EQ(game::reaimPrice(c.price, c.target, c.wallet), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsPriceRule,
                         ::testing::Values(PriceCase{1200.0f, 500, 3000, 1500.0f},  // below half the wallet: up to half
                                           PriceCase{1600.0f, 500, 3000, 1610.0f},  // at or above half: grows by 10
                                           PriceCase{1500.0f, 500, 3000, 1510.0f},
                                           PriceCase{300.0f, 500, 3000, 500.0f},    // below the target: the target
                                           PriceCase{3500.0f, 500, 3000, 3000.0f},  // above the wallet: the wallet
                                           PriceCase{800.5f, 500, 1001, 810.5f},    // half of 1001 is 500.5, not above
                                           PriceCase{100.0f, 50, 3001,
                                                     1500.0f},  // half the wallet is cut to a whole number
                                           // Half the wallet past the 32-bit range is clamped to its top.
                                           PriceCase{100.0f, 50, 10'000'000'000'000LL, 2147483648.0f}));

TEST(ResultsPriceTarget, HalfBeforeLevel12FloatsFromIt) {
    EXPECT_EQ(game::settlementPriceTarget(1001, 0), 500);
    EXPECT_EQ(game::settlementPriceTarget(1000, 11), 500);
    EXPECT_EQ(game::settlementPriceTarget(1000, 12), 833);  // 1000 / 1.2 = 833.33
    EXPECT_EQ(game::settlementPriceTarget(6, 40), 5);
}

// Winning level 12 (saved 11) already reads the advanced level, so the target is
// the reward divided by 1.2; each price takes its own branch.
TEST_F(ResultsSceneTest, SettlementReaimsTheThreeRecruitPrices) {
    prefs().setFloat("CurrentCoinBuyNear", 300.0f);
    prefs().setFloat("CurrentCoinBuyFar", 900.0f);
    prefs().setFloat("CurrentCoinBuyPhep", 60000.0f);
    bootAt(11, 100000);

    openResult(true, 100);  // no best base yet: 1,000 in all, the wallet becomes 100,900

    EXPECT_EQ(wallet(), 100900);
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyNear", 0.0f), 833.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyFar", 0.0f), 50450.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyPhep", 0.0f), 60010.0f);
}

TEST_F(ResultsSceneTest, LossReaimsFromItsHitsAndTheWallet) {
    bootAt(3, 1000);
    prefs().setFloat("CurrentCoinBuyNear", 50.0f);
    prefs().setFloat("CurrentCoinBuyFar", 99999.0f);
    openResult(false, 600);  // not raised: nothing more paid; target 300, wallet 1,000
    EXPECT_EQ(wallet(), 1000);
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyNear", 0.0f), 300.0f);
    EXPECT_FLOAT_EQ(prefs().getFloat("CurrentCoinBuyFar", 0.0f), 1000.0f);
}

}  // namespace
