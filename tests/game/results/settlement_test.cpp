#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "game/core/number_format.h"
#include "game/core/saved_wallet.h"
#include "game/support/results_scene_fixture.h"

namespace {

// One level's result and what the panel must leave in the saved state. The wallet
// change is what the panel pays (the hits paid theirs during the battle).
struct SettleCase {
    const char* name;
    int level;
    bool won;
    int64_t earned;                 // ConstanceGame::COIN_GET_IN_LEVEL
    std::optional<float> bestBase;  // "MaxCoinWinTemp" before, if saved
    int64_t bonusSceneHits;         // -1: the normal scene; else CoinGetInBonusLevel in the bonus scene
    int64_t walletGain;
    int64_t shown;  // CoinEarned_Txt, formatted
    float bestBaseAfter;
    int levelAfter;
    int losesAfter;  // "CountLoseGame", 2 before
    const char* event;
};

std::ostream& operator<<(std::ostream& os, const SettleCase& c) { return os << c.name; }

class ResultsSettlementTable : public ResultsSceneTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(ResultsSettlementTable, PaysAdvancesAndCounts) {
    const SettleCase& c = GetParam();
    if (c.bestBase) prefs().setFloat("MaxCoinWinTemp", *c.bestBase);
    prefs().setInt("CountLoseGame", 2);
    prefs().setInt("CountVideoAdsPlayer", 3);
    bootAt(c.level, 1000);
    context.constance.IS_COMPLETE_ANALYTICS = true;
    if (c.bonusSceneHits >= 0) {
        gm().isBonusLevel = true;
        gm().CoinGetInBonusLevel = c.bonusSceneHits;
    }

    openResult(c.won, c.earned);

    EXPECT_EQ(wallet(), 1000 + c.walletGain);
    EXPECT_EQ(shownResult().coinGet, c.shown);
    EXPECT_EQ(text("CoinEarned_Txt"), "+" + game::FormatNumber(c.shown));
    EXPECT_FLOAT_EQ(prefs().getFloat("MaxCoinWinTemp", -1.0f), c.bestBaseAfter);
    EXPECT_EQ(prefs().getInt("level", -1), c.levelAfter);
    EXPECT_EQ(prefs().getInt("CountLoseGame", -1), c.losesAfter);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer", -1), c.won ? 0 : 3);
    EXPECT_TRUE(loggedEvent(c.event)) << c.event;
    // The header keeps the scene's own wallet; the next load reads the saved one.
    EXPECT_EQ(gm().coinGame, 1000);

    // The settlement runs once: more frames change nothing.
    engine->runFrames(5);
    EXPECT_EQ(wallet(), 1000 + c.walletGain);
    EXPECT_EQ(prefs().getInt("level", -1), c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, ResultsSettlementTable,
    ::testing::Values(
        // First level won with 30 from hits: the level pays 300 in all, 270 of it here.
        SettleCase{"FirstWin", 0, true, 30, std::nullopt, -1, 270, 300, 30.0f, 1, 0, "Level_Win_2"},
        // Level 1 never raises the base, whatever the best so far.
        SettleCase{"FirstWinIgnoresBest", 0, true, 30, 500.0f, -1, 270, 300, 30.0f, 1, 0, "Level_Win_2"},
        // Raised to the best plus 200, then ten times: 410 + 4,050.
        SettleCase{"RaisedWin", 3, true, 40, 250.0f, -1, 4460, 4500, 450.0f, 4, 0, "Level_Win_5"},
        // The best is cut to a whole number before the raise.
        SettleCase{"RaisedWinFromFraction", 2, true, 100, 250.7f, -1, 4400, 4500, 450.0f, 3, 0, "Level_Win_4"},
        // Compared as floats: 16,777,219 reads as 16,777,220, not below the best.
        SettleCase{"FloatCompare", 1, true, 16777219, 16777220.0f, -1, 9 * 16777219LL, 10 * 16777219LL, 16777220.0f, 2,
                   0, "Level_Win_3"},
        // Lost with the same numbers: best plus 100, ten times; the level stays.
        SettleCase{"RaisedLoss", 3, false, 40, 250.0f, -1, 3460, 3500, 350.0f, 3, 3, "Level_Lose_4"},
        // A loss not below the best pays only its hits and becomes the best.
        SettleCase{"PlainLoss", 3, false, 300, 250.0f, -1, 0, 300, 300.0f, 3, 3, "Level_Lose_4"},
        SettleCase{"FirstLevelLoss", 0, false, 20, 500.0f, -1, 0, 20, 20.0f, 0, 3, "Level_Lose_1"},
        // No coins from hits: 50 x level + 50 is the base, then the usual rules.
        SettleCase{"EmptyWin", 5, true, 0, std::nullopt, -1, 3000, 3000, 300.0f, 6, 0, "Level_Win_7"},
        SettleCase{"EmptyLoss", 5, false, 0, std::nullopt, -1, 300, 300, 300.0f, 5, 3, "Level_Lose_6"},
        // The bonus scene takes back its 70 from hits, pays the earlier level's 40
        // plus 300, ten times on a win, and moves the level on either way.
        SettleCase{"BonusWin", 3, true, 40, std::nullopt, 70, 230 + 9 * 340, 3400, 340.0f, 4, 0, "Level_Win_5"},
        SettleCase{"BonusLoss", 3, false, 40, std::nullopt, 70, 230, 340, 340.0f, 4, 3, "Level_Lose_5"}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST_F(ResultsSceneTest, EventsBeforeAnalyticsIsReadyAreDropped) {
    bootAt(3, 1000);
    context.constance.IS_COMPLETE_ANALYTICS = false;
    openResult(true, 40);
    EXPECT_EQ(prefs().getInt("level", -1), 4);
    for (const eng::Log::Line& line : log.captured()) EXPECT_EQ(line.text.find("Analytics event"), std::string::npos);
}

// A damaged wallet reads as the first-run amount here as it does at start-up.
TEST_F(ResultsSceneTest, CorruptSavedWalletCountsFromTheFirstRunAmountWithOneErrorLine) {
    bootAt(0, 0);
    prefs().setString("mCoin", "12abc");
    openResult(true, 30);
    EXPECT_EQ(wallet(), game::kFirstRunCoins + 270);
    int lines = 0;
    for (const eng::Log::Line& line : log.captured()) {
        if (line.text.find("\"12abc\"") != std::string::npos && line.level == eng::LogLevel::Error) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

// Duel wins climb a rank at every fifth win, never above rank 6; the level stays.
struct DuelCase {
    int scoreBefore;
    std::optional<int> rankBefore;  // unsaved: a first duel, rank 130
    int scoreAfter;
    int rankAfter;
};

class ResultsDuelTable : public ResultsSceneTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(ResultsDuelTable, WinCountsScoreAndRank) {
    const DuelCase& c = GetParam();
    prefs().setInt("ScorePVP_Player", c.scoreBefore);
    if (c.rankBefore) prefs().setInt("RankPVP_Player", *c.rankBefore);
    prefs().setFloat("MaxCoinWinTemp", 5000.0f);
    bootAt(7, 1000);
    context.constance.IS_MODE_PVP = true;
    context.constance.IS_COMPLETE_ANALYTICS = true;

    openResult(true, 40);

    EXPECT_EQ(prefs().getInt("ScorePVP_Player", -1), c.scoreAfter);
    EXPECT_EQ(prefs().getInt("RankPVP_Player", -1), c.rankAfter);
    EXPECT_EQ(prefs().getInt("level", -1), 7);
    // No raise to the best base in a duel, and the best is left alone.
    EXPECT_EQ(wallet(), 1000 + 9 * 40);
    EXPECT_FLOAT_EQ(prefs().getFloat("MaxCoinWinTemp", -1.0f), 5000.0f);
    EXPECT_FALSE(context.constance.IS_MODE_PVP);
    EXPECT_TRUE(loggedEvent("Win_Mode_PVP"));
}

INSTANTIATE_TEST_SUITE_P(DuelRanks, ResultsDuelTable,
                         ::testing::Values(DuelCase{4, 130, 5, 129}, DuelCase{4, std::nullopt, 5, 129},
                                           DuelCase{5, 129, 6, 129}, DuelCase{9, 7, 10, 6}, DuelCase{14, 6, 15, 6}));

TEST_F(ResultsSceneTest, LostDuelKeepsScoreRankLevelAndCounters) {
    prefs().setInt("ScorePVP_Player", 4);
    prefs().setInt("RankPVP_Player", 100);
    prefs().setInt("CountLoseGame", 2);
    bootAt(7, 1000);
    context.constance.IS_MODE_PVP = true;
    context.constance.IS_COMPLETE_ANALYTICS = false;  // the duel flag is cleared even so

    openResult(false, 40);

    EXPECT_EQ(prefs().getInt("ScorePVP_Player", -1), 4);
    EXPECT_EQ(prefs().getInt("RankPVP_Player", -1), 100);
    EXPECT_EQ(prefs().getInt("level", -1), 7);
    EXPECT_EQ(prefs().getInt("CountLoseGame", -1), 2);
    EXPECT_EQ(wallet(), 1000);
    EXPECT_EQ(text("CoinEarned_Txt"), "+40");
    EXPECT_FALSE(context.constance.IS_MODE_PVP);
}

// The saved level is read clamped to 0..99998 and a win saturates there, so the
// header always shows the saved index + 1, from "LEVEL 1" to "LEVEL 99999".
struct LevelEdge {
    int saved;
    int afterWin;
    const char* shownAfter;
};

class ResultsLevelEdges : public ResultsSceneTest, public ::testing::WithParamInterface<LevelEdge> {};

TEST_P(ResultsLevelEdges, AWinStaysInRangeAndTheHeaderShowsTheSavedIndexPlusOne) {
    const LevelEdge& c = GetParam();
    bootAt(c.saved, 1000);
    openResult(true, 30);
    EXPECT_EQ(prefs().getInt("level", -99), c.afterWin);
    boot();
    ASSERT_TRUE(gm().Level_Txt);
    EXPECT_EQ(gm().Level_Txt->text, c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(SavedLevels, ResultsLevelEdges,
                         ::testing::Values(LevelEdge{-3, 1, "LEVEL 2"}, LevelEdge{INT_MIN, 1, "LEVEL 2"},
                                           LevelEdge{0, 1, "LEVEL 2"}, LevelEdge{99997, 99998, "LEVEL 99999"},
                                           LevelEdge{99998, 99998, "LEVEL 99999"},
                                           LevelEdge{INT_MAX, 99998, "LEVEL 99999"}));

TEST_F(ResultsSceneTest, AnOutOfRangeSavedLevelIsNamedOnceInTheLog) {
    bootAt(INT_MAX, 1000);
    openResult(true, 30);
    int lines = 0;
    for (const eng::Log::Line& line : log.captured()) {
        if (line.text.find("saved level 2147483647") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
