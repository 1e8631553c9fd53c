#include "game/features/spin/spin_wheel.h"

#include <gtest/gtest.h>

namespace {

// Rest angles the table does not list pay the fallback prize, whichever side of
// zero they are on.
TEST(SpinWheelTest, AnAngleOffTheTablePaysThreeThousand) {
    for (int angle : {-45, -1, 30, 180, 360, -360, -3600}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(game::spinPrizeCoins(angle), 3000);
    }
}

// The easing starts and ends at rest, never runs backwards and stays within the
// turn even for a share of time past the end.
TEST(SpinWheelTest, TheEasingRisesFromZeroToOneAndStaysThere) {
    EXPECT_EQ(game::spinEase(0.0f), 0.0f);
    EXPECT_EQ(game::spinEase(1.0f), 1.0f);
    EXPECT_EQ(game::spinEase(1.5f), 1.0f);
    EXPECT_EQ(game::spinEase(-0.5f), 0.0f);
    float last = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float e = game::spinEase(static_cast<float>(i) / 100.0f);
        EXPECT_GE(e, last);
        last = e;
    }
    EXPECT_NEAR(game::spinEase(0.5f), 0.5f, 1e-6f);
}

}  // namespace
