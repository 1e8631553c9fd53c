#include "game/features/notice/notice_refresh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/core/saved_keys.h"
#include "game/features/notice/check_notice.h"
#include "game/features/notice/claim_moment.h"
#include "game/support/game_scene_fixture.h"

namespace {

namespace keys = game::keys;

constexpr double kHour = 3600.0;

// The notice check of "SceneGame" over a settable clock: claims are written as
// the daily panel writes them, then the clock moves and the scene loads again.
class NoticeBadgesTest : public GameSceneTest {
protected:
    game::CheckNotice& notice() {
        game::CheckNotice* n = context.checkNotice.get();
        if (n == nullptr) throw std::runtime_error("no CheckNotice");
        return *n;
    }
    bool dailyLit() { return notice()._imageNoticeDaily->activeSelf(); }
    bool spinLit() { return notice()._imageNoticeLuckySpin->activeSelf(); }

    // Day `day` claimed now, as the claim saves it.
    void claimedNow(int day) {
        prefs().setInt(keys::kIndexDayGift, day);
        prefs().setInt(keys::kCheckDaNhanGiftDay, day);
        prefs().setString(keys::kDateDaily, game::formatClaimMoment(wallClock->now().local));
    }
    void later(double hours) { ASSERT_TRUE(wallClock->move(hours * kHour)); }
    int day() { return prefs().getInt(keys::kIndexDayGift, 1); }
    size_t errorsContaining(std::string_view text) {
        const auto lines = log.captured();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const eng::Log::Line& l) {
            return l.level == eng::LogLevel::Error && l.text.find(text) != std::string::npos;
        }));
    }
};

TEST_F(NoticeBadgesTest, FirstPlayGrantsOneFreeTurnAndLightsBothBadges) {
    boot();
    EXPECT_EQ(prefs().getInt(keys::kNumberTurnSpin, -1), 1);
    EXPECT_TRUE(spinLit());
    EXPECT_TRUE(dailyLit());
    // The free turn is granted once: a used turn is not given back by the next load.
    prefs().setInt(keys::kNumberTurnSpin, 0);
    boot();
    EXPECT_EQ(prefs().getInt(keys::kNumberTurnSpin, -1), 0);
    EXPECT_FALSE(spinLit());
}

TEST_F(NoticeBadgesTest, ANegativeTurnCountLeavesTheSpinBadgeAsTheSceneMadeIt) {
    prefs().setInt(keys::kNumberTurnSpin, -7);
    boot();
    EXPECT_FALSE(spinLit());
    EXPECT_EQ(prefs().getInt(keys::kNumberTurnSpin, 0), -7);
}

TEST_F(NoticeBadgesTest, TheNextDayComesTwentyFourHoursAfterAClaim) {
    claimedNow(1);
    later(24.0 - 1.0 / 60.0 - 1.0 / 3600.0);  // boot runs one more second: 23 h 59 min
    boot();
    EXPECT_EQ(day(), 1);
    EXPECT_FALSE(dailyLit());
    later(1.0 / 60.0);
    boot();
    EXPECT_EQ(day(), 2);
    EXPECT_TRUE(dailyLit());
}

TEST_F(NoticeBadgesTest, AfterTheFourthDayNothingMoreIsOffered) {
    claimedNow(4);
    later(24.0);
    boot();
    EXPECT_EQ(day(), 5);
    EXPECT_FALSE(dailyLit());
    later(48.0);
    boot();
    EXPECT_EQ(day(), 5);
    EXPECT_FALSE(dailyLit());
}

TEST_F(NoticeBadgesTest, AClockMovedBackAdvancesNothing) {
    claimedNow(2);
    later(-48.0);  // the claim now lies two days in the future
    boot();
    EXPECT_EQ(day(), 2);
    EXPECT_FALSE(dailyLit());
    later(47.0);
    boot();
    EXPECT_EQ(day(), 2);
}

TEST_F(NoticeBadgesTest, AnUnreadableClaimMomentStopsTheCheckButKeepsTheFreeTurn) {
    prefs().setInt(keys::kIndexDayGift, 1);
    prefs().setInt(keys::kCheckDaNhanGiftDay, 1);
    prefs().setString(keys::kDateDaily, "31/12/2024 15:00");
    boot();
    EXPECT_EQ(day(), 1);
    EXPECT_FALSE(dailyLit());
    EXPECT_FALSE(spinLit());  // the refresh did not run
    EXPECT_EQ(prefs().getInt(keys::kNumberTurnSpin, -1), 1);
}

TEST_F(NoticeBadgesTest, TheOlderFormWithoutADesignatorStillCounts) {
    prefs().setInt(keys::kIndexDayGift, 1);
    prefs().setInt(keys::kCheckDaNhanGiftDay, 1);
    prefs().setString(keys::kDateDaily, eng::formatCivilTime(wallClock->now().local));
    later(25.0);
    boot();
    EXPECT_EQ(day(), 2);
}

TEST_F(NoticeBadgesTest, DayKeysOutOfRangeEndTheRunAndAreNamedOnce) {
    struct Case {
        int index, claimed;
    };
    for (const Case c : {Case{9, 8}, Case{-1, -2}, Case{1, 6}}) {
        prefs().setInt(keys::kIndexDayGift, c.index);
        prefs().setInt(keys::kCheckDaNhanGiftDay, c.claimed);
        prefs().setString(keys::kDateDaily, game::formatClaimMoment(wallClock->now().local));
        later(30.0);
        boot();
        boot();
        EXPECT_EQ(day(), c.index) << c.index;
        EXPECT_FALSE(dailyLit()) << c.index;
    }
    EXPECT_EQ(errorsContaining("saved days out of range"), 3u);
}

// A last-claimed day that reads as 0 (wrong type) beside a saved claim moment
// must not bring day 1 back.
TEST_F(NoticeBadgesTest, AClaimWithNoDayClaimedOffersNothingAgain) {
    claimedNow(3);
    prefs().setString(keys::kCheckDaNhanGiftDay, "3");
    later(30.0);
    boot();
    EXPECT_NE(day(), 1);
    EXPECT_FALSE(dailyLit());
}

TEST_F(NoticeBadgesTest, WrongTypedKeysReadAsTheirDefaults) {
    prefs().setString(keys::kIndexDayGift, "3");
    prefs().setFloat(keys::kNumberTurnSpin, 4.0f);
    boot();
    EXPECT_TRUE(dailyLit());  // day 1, nothing claimed
    EXPECT_EQ(prefs().getInt(keys::kNumberTurnSpin, 0), 1);
}

}  // namespace
