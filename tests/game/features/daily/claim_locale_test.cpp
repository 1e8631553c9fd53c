#include <clocale>
#include <locale>
#include <string>

#include "game/support/daily_scene_fixture.h"

namespace {

// Puts the process under a German locale (whose afternoon designator is not "PM",
// and whose C++ streams group digits) and restores the one before when it ends.
class GermanLocale {
public:
    GermanLocale() : cBefore_(std::setlocale(LC_ALL, nullptr)), cxxBefore_(std::locale()) {
        took_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        if (took_) std::locale::global(std::locale("de_DE.UTF-8"));
    }
    ~GermanLocale() {
        std::locale::global(cxxBefore_);
        std::setlocale(LC_ALL, cBefore_.c_str());
    }
    bool took() const { return took_; }

private:
    std::string cBefore_;
    std::locale cxxBefore_;
    bool took_ = false;
};

using ClaimLocaleTest = DailySceneTest;

TEST_F(ClaimLocaleTest, AnAfternoonClaimIsSavedWithPmAndReadBackUnderAGermanLocale) {
    GermanLocale german;
    ASSERT_TRUE(german.took()) << "no de_DE.UTF-8 locale here: scripts/install-deps.sh generates it";
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "de_DE.UTF-8");

    boot();
    openDaily();
    ASSERT_TRUE(wallClock->set({2025, 3, 14, 15, 0, 0}));
    tap("PressGetGiftByDay1");
    EXPECT_EQ(prefs().getString("DateDaily"), "2025-03-14 03:00:00 PM");
    tap("PressNoThanks");

    moveClockHours(24.0);
    reload();
    EXPECT_EQ(prefs().getInt("IndexDayGift"), 2);
    EXPECT_TRUE(badgeLit());
    openDaily();
    EXPECT_EQ(days(), "xoxx");
}

}  // namespace
