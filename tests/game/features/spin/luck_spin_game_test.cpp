#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/core/number_format.h"
#include "game/services/ads_manager.h"
#include "game/support/spin_scene_fixture.h"

namespace {

using platform::RewardedOutcome;

// More than the 6.5 s of a spin, less than two.
constexpr double kWholeSpin = 6.8;

// How far apart two angles are on the circle, in degrees.
float angularGap(float a, float b) {
    const float d = std::fabs(std::fmod(a - b, 360.0f));
    return std::min(d, 360.0f - d);
}

// The sector table's entries by pick index and what each pays.
struct Entry {
    int index;
    int angle;
    int64_t coins;
};
constexpr Entry kEntries[] = {{0, 30, 1000},  {1, 60, 3000},  {2, 90, 7000},   {3, 120, 1000},
                              {4, 150, 2000}, {5, 180, 9000}, {6, 210, 1000},  {7, 240, 3000},
                              {8, 270, 5000}, {9, 300, 1000}, {10, 330, 2000}, {11, 360, 10000}};

TEST_F(SpinSceneTest, AFreshInstallHasOneFreeTurnWithItsBadgeLitAndTheNextTurnCostsAVideo) {
    boot();
    EXPECT_EQ(prefs().getInt("NumberTurnSpin", -1), 1);
    EXPECT_TRUE(shown("_imageNoticeLuckySpin"));
    press("PressSpinLucky");
    EXPECT_TRUE(shown("LuotQuay_Txt"));
    EXPECT_FALSE(shown("VideoAds"));
    EXPECT_EQ(text("_NumberTurnSpinText"), "1");

    const int64_t before = gm().coinGame;
    press("TurnWheel");
    EXPECT_EQ(prefs().getInt("NumberTurnSpin", -1), 0);
    EXPECT_EQ(text("_NumberTurnSpinText"), "0");
    engine->runFor(kWholeSpin);
    ASSERT_TRUE(shown("PanelLucky"));
    EXPECT_GT(gm().coinGame, before);
    press("PressClamLucky");
    EXPECT_FALSE(shown("_imageNoticeLuckySpin")) << "the only turn is used and its prize taken";
    EXPECT_TRUE(shown("PanelSpin"));
    EXPECT_TRUE(shown("VideoAds"));
    EXPECT_FALSE(shown("LuotQuay_Txt"));

    // The next turn is a video; watched to the end it spins at once and uses its turn.
    adOutcomes.push(RewardedOutcome::Complete);
    const int64_t afterFirst = gm().coinGame;
    press("TurnWheel");
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::SPIN_LUCKY);
    EXPECT_EQ(ads->screenState().placement, "SpinLucky");
    EXPECT_FALSE(spin()._isStarted) << "no spin before the video pays";
    engine->runFor(5.0);
    EXPECT_TRUE(spin()._isStarted);
    EXPECT_EQ(prefs().getInt("NumberTurnSpin", -1), 0);
    engine->runFor(kWholeSpin);
    EXPECT_TRUE(shown("PanelLucky"));
    EXPECT_GT(gm().coinGame, afterFirst);
}

// Every entry, spun on the real wheel: where the wheel rests, what is paid, the
// label that stands under the needle and the prize message.
TEST_F(SpinSceneTest, EveryEntryRestsOnItsAngleAndPaysTheLabelUnderTheNeedle) {
    returningWith(static_cast<int>(std::size(kEntries)));
    boot();
    press("PressSpinLucky");
    for (const Entry& e : kEntries) {
        SCOPED_TRACE("entry " + std::to_string(e.angle));
        pickNext(e.index);
        const int64_t before = gm().coinGame;
        press("TurnWheel");
        engine->runFor(kWholeSpin);
        ASSERT_TRUE(shown("PanelLucky"));
        EXPECT_EQ(gm().coinGame - before, e.coins);
        EXPECT_EQ(static_cast<int>(spin()._startAngle), e.angle == 360 ? 0 : -e.angle);
        EXPECT_LT(angularGap(wheelAngle(), static_cast<float>(-e.angle)), 0.01f);
        EXPECT_EQ(text("quantity"), "Congratulation! You've received " + std::to_string(e.coins) + " Coin");
        press("PressClamLucky");
        EXPECT_EQ(prizeUnderNeedle(), game::FormatNumber(e.coins));
    }
}

TEST_F(SpinSceneTest, ASpinHiddenMidwayPaysOnlyAfterTheRestOfItsTimeRunsShown) {
    returningWith(1);
    boot();
    press("PressSpinLucky");
    pickNext(11);
    press("TurnWheel");
    engine->runFor(3.0);
    press("PressCloseSpin");
    const float angleWhenHidden = wheelAngle();
    engine->runFor(10.0);
    EXPECT_EQ(gm().coinGame, 100) << "nothing paid while the panel is hidden";
    EXPECT_EQ(wheelAngle(), angleWhenHidden);
    EXPECT_TRUE(spin()._isStarted);

    press("PressSpinLucky");
    engine->runFor(3.2);  // 6.2 s shown in all
    EXPECT_EQ(gm().coinGame, 100);
    EXPECT_FALSE(shown("PanelLucky"));
    engine->runFor(0.5);
    EXPECT_EQ(gm().coinGame, 10100);
    EXPECT_TRUE(shown("PanelLucky"));
}

TEST_F(SpinSceneTest, TheSpinButtonIsDimmedAndDeafWhileTheWheelTurns) {
    returningWith(2);
    boot();
    press("PressSpinLucky");
    EXPECT_FLOAT_EQ(turnButtonAlpha(), 1.0f);
    press("TurnWheel");
    engine->runFor(1.0);
    const float aim = spin()._finalAngle;
    EXPECT_FALSE(spin().TurnButton->interactable);
    EXPECT_FLOAT_EQ(turnButtonAlpha(), 0.5f);
    tapTurnWheel();
    engine->runFor(1.0);
    tapTurnWheel();
    EXPECT_EQ(spin().NumberTurnSpin, 1);
    EXPECT_EQ(prefs().getInt("NumberTurnSpin", -1), 1);
    EXPECT_EQ(spin()._finalAngle, aim);
    engine->runFor(kWholeSpin);
    press("PressClamLucky");
    EXPECT_TRUE(spin().TurnButton->interactable);
    EXPECT_FLOAT_EQ(turnButtonAlpha(), 1.0f);
    tapTurnWheel();  // a spin at rest takes the tap
    EXPECT_TRUE(spin()._isStarted);
    EXPECT_EQ(spin().NumberTurnSpin, 0);
}

// The prize is in the wallet, in the header, on the panel and in the store while
// the prize panel is still up; a wallet at the top saturates.
TEST_F(SpinSceneTest, ThePrizeIsInTheSavedWalletBeforeThePrizePanelCloses) {
    const struct {
        const char* saved;
        int64_t after;
    } cases[] = {
        {"100", 10100},
        {"9223372036854775800", INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        returningWith(1, c.saved);
        boot();
        press("PressSpinLucky");
        pickNext(11);
        press("TurnWheel");
        engine->runFor(kWholeSpin);
        ASSERT_TRUE(shown("PanelLucky"));
        EXPECT_EQ(gm().coinGame, c.after);
        EXPECT_EQ(prefs().getString("mCoin"), std::to_string(c.after));
        EXPECT_EQ(text("CoinTxt"), game::FormatNumber(c.after));
        EXPECT_EQ(text("Coin_Txt"), game::FormatNumber(c.after));
    }
}

TEST_F(SpinSceneTest, AVideoNotWatchedToTheEndGrantsNoTurnAndNoSpin) {
    for (RewardedOutcome outcome : {RewardedOutcome::Close, RewardedOutcome::Fail}) {
        SCOPED_TRACE(std::string(platform::outcomeName(outcome)));
        returningWith(0);
        boot();
        press("PressSpinLucky");
        adOutcomes.push(outcome);
        press("TurnWheel");
        engine->runFor(10.0);
        EXPECT_FALSE(spin()._isStarted);
        EXPECT_EQ(spin().NumberTurnSpin, 0);
        EXPECT_EQ(wheelAngle(), 0.0f);
        EXPECT_FALSE(shown("PanelLucky"));
        EXPECT_EQ(gm().coinGame, 100);
    }
}

// A negative saved count gives no free turn: the button asks for the video, whose
// reward spins once and leaves none.
TEST_F(SpinSceneTest, ABadSavedTurnCountAsksForTheVideo) {
    const struct {
        const char* name;
        void (*save)(eng::SettingsStore&);
    } cases[] = {
        {"negative", [](eng::SettingsStore& p) { p.setInt("NumberTurnSpin", -3); }},
        {"lowest int", [](eng::SettingsStore& p) { p.setInt("NumberTurnSpin", INT_MIN); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returningWith(0);
        c.save(prefs());
        boot();
        press("PressSpinLucky");
        EXPECT_EQ(text("_NumberTurnSpinText"), "0");
        EXPECT_TRUE(shown("VideoAds"));
        adOutcomes.push(RewardedOutcome::Complete);
        press("TurnWheel");
        EXPECT_EQ(ads->screenState().placement, "SpinLucky");
        engine->runFor(5.0);
        EXPECT_TRUE(spin()._isStarted);
        EXPECT_EQ(prefs().getInt("NumberTurnSpin", -1), 0);
    }
}

}  // namespace
