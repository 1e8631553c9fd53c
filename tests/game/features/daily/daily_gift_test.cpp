#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/core/sound_manager.h"
#include "game/features/daily/daily_day_game.h"
#include "game/features/daily/x2_coin_daily_control.h"
#include "game/services/ads_manager.h"
#include "game/support/daily_scene_fixture.h"

namespace {

using platform::RewardedOutcome;

// The settable clock starts at 2025-01-01 12:00:00; these claim moments lie 25 hours
// before that and 30 hours after it.
constexpr const char* kDayBeforeYesterday = "2024-12-31 11:00:00 AM";
constexpr const char* kTomorrowEvening = "2025-01-02 06:00:00 PM";

class DailyGiftTest : public DailySceneTest {
protected:
    // Day `day` on offer: the day before was claimed more than 24 hours ago.
    void dayOnOffer(int day) {
        prefs().setInt("IndexDayGift", day);
        prefs().setInt("CheckDaNhanGiftDay", day - 1);
        if (day > 1) prefs().setString("DateDaily", kDayBeforeYesterday);
    }

    // Frames until the wallet moves (a video's reward has arrived), at most `seconds`.
    bool runUntilCoinsChange(double seconds) {
        const int64_t before = gm().coinGame;
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && gm().coinGame == before; ++i) engine->runFrame();
        return gm().coinGame != before;
    }

    std::string savedCoins() { return prefs().getString("mCoin", "<unset>"); }
    int indexDayGift() { return prefs().getInt("IndexDayGift", -1); }
};

TEST_F(DailyGiftTest, FirstPlayOffersDayOneWithItsBadgeLit) {
    boot();
    EXPECT_TRUE(badgeLit());
    EXPECT_FALSE(shown("DailyPanel"));
    openDaily();
    ASSERT_TRUE(shown("DailyPanel"));
    EXPECT_EQ(days(), "oxxx");
    EXPECT_EQ(text("CoinTxt"), "50") << "the panel shows the wallet as it opens";
    EXPECT_FALSE(shown("PanelX2CoinDaily"));
}

TEST_F(DailyGiftTest, ClaimingDayTwoThenDoublingPaysTwiceShowsTheSumAndClosesLater) {
    returning("100");
    dayOnOffer(2);
    boot();
    openDaily();
    ASSERT_EQ(days(), "xoxx");

    tap("PressGetGiftByDay2");
    EXPECT_EQ(gm().coinGame, 5100);
    EXPECT_EQ(savedCoins(), "5100");
    EXPECT_EQ(text("CoinTxt"), "5.1K");
    EXPECT_EQ(text("Coin_Txt"), "5.1K") << "the header under the panel follows the wallet";
    EXPECT_EQ(days(), "xxxx");
    EXPECT_EQ(prefs().getInt("IndexDayGift"), 2);
    EXPECT_EQ(prefs().getInt("CheckDaNhanGiftDay"), 2);
    const std::string moment = prefs().getString("DateDaily");
    EXPECT_EQ(moment.substr(0, 17), "2025-01-01 12:00:") << moment;
    EXPECT_EQ(moment.substr(19), " PM") << moment;
    EXPECT_FALSE(badgeLit()) << "day 2 is claimed: nothing waits";
    ASSERT_TRUE(shown("PanelX2CoinDaily"));
    EXPECT_EQ(text("Earn_Txt"), "+5000");

    adOutcomes.push(RewardedOutcome::Complete);
    tap("PressX2CoinGiftByDay");
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::DAILY);
    EXPECT_EQ(ads->screenState().placement, "Daily");
    ASSERT_TRUE(runUntilCoinsChange(10.0)) << "the video paid nothing";
    EXPECT_EQ(gm().coinGame, 10100);
    EXPECT_EQ(savedCoins(), "10100");
    EXPECT_EQ(text("CoinTxt"), "10.1K");
    EXPECT_EQ(text("Coin_Txt"), "10.1K");
    EXPECT_EQ(text("Earn_Txt"), "+10000");

    // The amount zooms while the panel waits to close.
    eng::ObjectRef earn = engine->find("Earn_Txt");
    float largest = 1.0f;
    for (int i = 0; i < 80; ++i) {  // 1.33 s
        engine->runFrame();
        largest = std::max(largest, earn->localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_TRUE(shown("PanelX2CoinDaily"));
    engine->runFor(0.2);
    EXPECT_FALSE(shown("PanelX2CoinDaily"));
    EXPECT_FALSE(shown("DailyPanel"));
    EXPECT_EQ(gm().coinGame, 10100);
}

TEST_F(DailyGiftTest, ASecondDoublingForTheSameClaimPaysNothing) {
    returning("0");
    dayOnOffer(3);
    boot();
    openDaily();
    tap("PressGetGiftByDay3");
    adOutcomes.push(RewardedOutcome::Complete);
    adOutcomes.push(RewardedOutcome::Complete);
    tap("PressX2CoinGiftByDay");
    ASSERT_TRUE(runUntilCoinsChange(10.0));
    ASSERT_EQ(gm().coinGame, 20000);

    // The next video loads while the panel waits to close, and the button is pressed again.
    for (int i = 0; i < 60 && !ads->isRewardedVideoAvailable(); ++i) engine->runFrame();
    ASSERT_TRUE(ads->isRewardedVideoAvailable());
    ASSERT_TRUE(shown("PanelX2CoinDaily"));
    tap("PressX2CoinGiftByDay");
    EXPECT_EQ(ads->screenState().onScreen, platform::AdOnScreen::None) << "no second video for a doubled gift";
    // And a second reward of the doubling purpose arriving anyway.
    context.adsManager->GetReward();
    engine->runFor(8.0);
    EXPECT_EQ(gm().coinGame, 20000);
    EXPECT_EQ(savedCoins(), "20000");
    EXPECT_FALSE(shown("DailyPanel"));
}

TEST_F(DailyGiftTest, AVideoNotWatchedToTheEndLeavesTheGiftSingle) {
    for (RewardedOutcome outcome : {RewardedOutcome::Close, RewardedOutcome::Fail}) {
        SCOPED_TRACE(std::string(platform::outcomeName(outcome)));
        returning("0");
        dayOnOffer(2);
        boot();
        openDaily();
        tap("PressGetGiftByDay2");
        adOutcomes.push(outcome);
        tap("PressX2CoinGiftByDay");
        EXPECT_FALSE(runUntilCoinsChange(8.0));
        EXPECT_EQ(gm().coinGame, 5000);
        EXPECT_EQ(text("Earn_Txt"), "+5000");
        EXPECT_TRUE(shown("PanelX2CoinDaily")) << "the player may still decline";
        EXPECT_EQ(prefs().getInt("CheckDaNhanGiftDay"), 2) << "the day stays claimed";
        tap("PressNoThanks");
        EXPECT_FALSE(shown("PanelX2CoinDaily"));
        EXPECT_FALSE(shown("DailyPanel"));
    }
}

TEST_F(DailyGiftTest, ReopeningBeforeADayHasPassedShowsEveryDayCovered) {
    boot();
    openDaily();
    tap("PressGetGiftByDay1");
    EXPECT_EQ(gm().coinGame, 1050);
    tap("PressNoThanks");
    ASSERT_FALSE(shown("DailyPanel"));
    openDaily();
    EXPECT_EQ(days(), "xxxx");
    EXPECT_FALSE(shown("PanelX2CoinDaily")) << "it comes back only with a new claim";
    tap("PressClose");
    EXPECT_FALSE(shown("DailyPanel"));

    moveClockHours(20.0);
    reload();
    openDaily();
    EXPECT_EQ(days(), "xxxx");
    EXPECT_EQ(gm().coinGame, 1050);
}

TEST_F(DailyGiftTest, TheNextDayComesAtTwentyFourHoursNotAMinuteBefore) {
    boot();
    openDaily();
    wallClock->set({2025, 1, 1, 12, 0, 0});  // the claim lands on a whole minute
    tap("PressGetGiftByDay1");
    tap("PressNoThanks");
    ASSERT_FALSE(badgeLit());

    // The check runs on the load's first frame.
    moveClockHours(23.0 + 59.0 / 60.0);
    reload();
    EXPECT_EQ(indexDayGift(), 1);
    EXPECT_FALSE(badgeLit());
    openDaily();
    EXPECT_EQ(days(), "xxxx");

    moveClockHours(1.0 / 60.0);
    reload();
    EXPECT_EQ(indexDayGift(), 2);
    EXPECT_TRUE(badgeLit());
    openDaily();
    EXPECT_EQ(days(), "xoxx");
    tap("PressGetGiftByDay2");
    EXPECT_EQ(gm().coinGame, 50 + 1000 + 5000);
}

TEST_F(DailyGiftTest, AfterTheFourthDayAndADayMoreNothingIsOfferedAgain) {
    returning("0");
    dayOnOffer(4);
    boot();
    openDaily();
    tap("PressGetGiftByDay4");
    EXPECT_EQ(gm().coinGame, 50000);
    tap("PressNoThanks");

    for (double hours : {24.0, 72.0}) {
        SCOPED_TRACE(hours);
        moveClockHours(hours);
        reload();
        EXPECT_EQ(indexDayGift(), 5);
        EXPECT_FALSE(badgeLit());
        openDaily();
        EXPECT_EQ(days(), "xxxx");
    }
    EXPECT_EQ(gm().coinGame, 50000);
}

// A clock that reads earlier than the claim (moved back, or a claim saved "in the
// future") is less than a day: no day moves on, however far back.
TEST_F(DailyGiftTest, AClockBehindTheClaimNeverMovesTheDayOn) {
    const struct {
        const char* name;
        const char* claimMoment;  // none: claim day 1 in the scene
        double hoursMoved;
    } cases[] = {
        {"clock moved back two days after a claim", nullptr, -48.0},
        {"clock moved back a year", nullptr, -24.0 * 365},
        {"claim saved thirty hours ahead", kTomorrowEvening, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returning("0");
        if (c.claimMoment != nullptr) {
            prefs().setInt("IndexDayGift", 1);
            prefs().setInt("CheckDaNhanGiftDay", 1);
            prefs().setString("DateDaily", c.claimMoment);
            boot();
        } else {
            prefs().setInt("IndexDayGift", 1);
            prefs().setInt("CheckDaNhanGiftDay", 0);
            prefs().deleteKey("DateDaily");
            boot();
            openDaily();
            tap("PressGetGiftByDay1");
            tap("PressNoThanks");
        }
        const int64_t coins = gm().coinGame;
        if (c.hoursMoved != 0.0) moveClockHours(c.hoursMoved);
        reload();
        EXPECT_EQ(indexDayGift(), 1);
        EXPECT_FALSE(badgeLit());
        openDaily();
        EXPECT_EQ(days(), "xxxx");
        EXPECT_EQ(gm().coinGame, coins);
        if (c.hoursMoved != 0.0) moveClockHours(-c.hoursMoved);  // back where the next case starts
    }
}

// Saved values the game never writes: each reads as something safe, the day
// claimed an hour before is not offered again, and the scene keeps running.
TEST_F(DailyGiftTest, DamagedDailyKeysNeverOfferTheClaimedDayAgain) {
    const struct {
        const char* name;
        void (*damage)(eng::SettingsStore&);
        const char* twoDaysLater;  // what is offered once the claim is two days old
    } cases[] = {
        // An unreadable claim moment stops the notice check: nothing moves on.
        {"claim moment not a moment",
         [](eng::SettingsStore& p) { p.setString("DateDaily", "yesterday, more or less"); }, "xxxx"},
        {"claim moment a month that does not exist",
         [](eng::SettingsStore& p) { p.setString("DateDaily", "2024-13-01 09:00:00 AM"); }, "xxxx"},
        // A wrong-typed value reads as its default: no claim moment saved, so no
        // rule has an age to go by.
        {"claim moment saved as a number", [](eng::SettingsStore& p) { p.setInt("DateDaily", 20241231); }, "xxxx"},
        // The current day reads as day 1, which is not the one after day 2; a day
        // later the refresh offers the day after the last claimed.
        {"current day saved as text", [](eng::SettingsStore& p) { p.setString("IndexDayGift", "2"); }, "xxox"},
        // A day key outside 0-5 ends the run.
        {"current day far out of range", [](eng::SettingsStore& p) { p.setInt("IndexDayGift", 1 << 30); }, "xxxx"},
        {"current day negative", [](eng::SettingsStore& p) { p.setInt("IndexDayGift", -7); }, "xxxx"},
        {"claimed day out of range", [](eng::SettingsStore& p) { p.setInt("CheckDaNhanGiftDay", 9); }, "xxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Day 2 was claimed an hour ago; then one key is damaged.
        returning("0");
        prefs().setInt("IndexDayGift", 2);
        prefs().setInt("CheckDaNhanGiftDay", 2);
        prefs().setString("DateDaily", "2025-01-01 11:00:00 AM");
        c.damage(prefs());
        boot();
        openDaily();
        EXPECT_EQ(days(), "xxxx");
        EXPECT_FALSE(badgeLit());
        moveClockHours(48.0);
        reload();
        openDaily();
        EXPECT_EQ(days(), c.twoDaysLater);
        EXPECT_EQ(gm().coinGame, 0);
        moveClockHours(-48.0);
    }
}

TEST_F(DailyGiftTest, GiftsIntoANearlyFullWalletStopAtTheLimitInsteadOfWrapping) {
    returning("9223372036854770000");
    dayOnOffer(4);
    boot();
    openDaily();
    tap("PressGetGiftByDay4");
    EXPECT_EQ(gm().coinGame, INT64_MAX);
    EXPECT_EQ(savedCoins(), "9223372036854775807");
    EXPECT_EQ(text("CoinTxt"), "9223.37Q");
    adOutcomes.push(RewardedOutcome::Complete);
    tap("PressX2CoinGiftByDay");
    engine->runFor(5.0);
    EXPECT_EQ(gm().coinGame, INT64_MAX);
    EXPECT_EQ(savedCoins(), "9223372036854775807");
}

TEST_F(DailyGiftTest, ADoublingRewardWithNoDoublingPanelYetGrantsNothing) {
    returning("100");
    boot();
    ASSERT_FALSE(context.x2CoinDaily) << "published only once the doubling panel starts";
    context.adsManager->currentTYPEREWARDVIDEO = game::TYPEREWARDVIDEO::DAILY;
    context.adsManager->GetReward();
    engine->runFrames(3);
    EXPECT_EQ(gm().coinGame, 100);
    EXPECT_EQ(savedCoins(), "100");
}

TEST_F(DailyGiftTest, EveryButtonOfThePanelsClicksOnlyWhileTheSoundIsOn) {
    // Each button, reached from a fresh panel with day 1 on offer.
    const char* buttons[] = {"PressClose", "PressGetGiftByDay1", "PressNoThanks", "PressX2CoinGiftByDay"};
    for (int sound : {1, 0}) {
        for (const char* button : buttons) {
            SCOPED_TRACE(std::string(button) + (sound == 1 ? " sound on" : " sound off"));
            returning("0");
            prefs().setInt("IndexDayGift", 1);
            prefs().setInt("CheckDaNhanGiftDay", 0);
            prefs().deleteKey("DateDaily");
            prefs().setInt("isOnSound", sound);
            boot();
            openDaily();
            if (std::string(button) == "PressNoThanks" || std::string(button) == "PressX2CoinGiftByDay") {
                tap("PressGetGiftByDay1");
                adOutcomes.push(RewardedOutcome::Close);
            }
            eng::AudioSource* click = context.soundManager->Click_Audio.get();
            ASSERT_NE(click, nullptr);
            click->stop();
            tap(button);
            EXPECT_EQ(click->isPlaying(), sound == 1);
        }
    }
}

}  // namespace
