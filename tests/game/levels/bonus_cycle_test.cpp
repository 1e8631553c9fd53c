#include "game/core/number_format.h"
#include "game/support/bonus_scene_fixture.h"

namespace {

// The whole bonus cycle: the offer after displayed level 4, the bonus scene, its
// settlement and the way back to "SceneGame".
using BonusCycle = BonusSceneTest;

// The saved board of kSavedBoard as the next "SceneGame" lists it (column by column).
constexpr const char* kBoardBack = "1,1,phep,2_2,0,far,3_4,2,near,5";

TEST_F(BonusCycle, AWonBonusFightPaysTheLevelBeforePlusTheFlatBonusTenfold) {
    enterBonus();
    drawLine({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(fightToResult());
    ASSERT_TRUE(shown("WinGamePanel"));
    // The bonus fight's hits were paid as they landed and are taken back.
    EXPECT_GT(gm().CoinGetInBonusLevel, 0);
    // The won level's own earnings were paid during it (here they are only
    // arranged); the bonus result pays the flat 300, then nine times more.
    const int64_t base = kEarnedBefore + 300;
    const int64_t paid = 300 + 9 * base;
    EXPECT_EQ(wallet(), kWallet + paid);
    EXPECT_EQ(text("CoinEarned_Txt"), "+" + game::FormatNumber(10 * base));
    EXPECT_EQ(prefs().getInt("level", 0), 4);
    EXPECT_EQ(prefs().getString("ListContainerPlayer", ""), kSavedBoard);

    press("PressReplay");
    engine->runFrames(2);
    EXPECT_EQ(engine->activeScene(), game::kSceneGame);
    EXPECT_FALSE(gm().isBonusLevel);
    EXPECT_EQ(text("Level_Txt"), "LEVEL 5");
    EXPECT_EQ(boardText(), kBoardBack);
    EXPECT_EQ(text("Coin_Txt"), game::FormatNumber(kWallet + paid));
}

struct LossCase {
    const char* name;
    float bestBefore;     // "MaxCoinWinTemp" before the bonus result
    int64_t walletGain;   // what the bonus result pays in all
    int64_t shownReward;  // what its panel shows
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class BonusLoss : public BonusSceneTest, public ::testing::WithParamInterface<LossCase> {};

// A strong boss (the eighth pattern) and a line of two: the bonus fight is lost,
// yet the level advances and the level before is paid with the flat bonus, raised
// to the best reward so far when that is higher.
TEST_P(BonusLoss, ALostBonusFightStillAdvancesTheLevelAndPays) {
    prefs().setInt("lvBonus", 7);
    prefs().setFloat("MaxCoinWinTemp", GetParam().bestBefore);
    enterBonus();
    drawLine({{4, 0}, {3, 0}});
    ASSERT_TRUE(fightToResult());
    ASSERT_TRUE(shown("LoseGamePanel"));
    EXPECT_EQ(wallet(), kWallet + GetParam().walletGain);
    EXPECT_EQ(text("CoinEarned_Txt"), "+" + game::FormatNumber(GetParam().shownReward));
    EXPECT_EQ(prefs().getInt("level", 0), 4);
    EXPECT_EQ(prefs().getInt("CountLoseGame", 0), 1);

    press("PressReplay");
    engine->runFrames(2);
    EXPECT_EQ(engine->activeScene(), game::kSceneGame);
    EXPECT_EQ(text("Level_Txt"), "LEVEL 5");
    EXPECT_EQ(boardText(), kBoardBack);
}

INSTANTIATE_TEST_SUITE_P(Best, BonusLoss,
                         ::testing::Values(LossCase{"NoBetterBest", 0.0f, 300, BonusSceneTest::kEarnedBefore + 300},
                                           // Raised to 500 + 100 = 600, then tenfold: 300 + 260 + 9 x 600.
                                           LossCase{"BestAbove", 500.0f, 300 + 260 + 5400, 6000}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

}  // namespace
