/*
 * Checks the saved text of a claim moment in both directions: sample times are formatted, compared
 * with their exact text and parsed back to the same time, while near-miss texts must parse to
 * nothing. A second parser takes the form without a designator, and neither accepts the other's
 * form.
 */
#include "game/features/notice/claim_moment.h"

#include <gtest/gtest.h>

namespace {

using eng::CivilTime;

TEST(ClaimMoment, WritesTheTwelveHourClockWithItsDesignator) {
    struct Case {
        CivilTime t;
        const char* text;
    };
    const Case cases[] = {
        {{2025, 1, 1, 0, 5, 9}, "2025-01-01 12:05:09 AM"},  // midnight reads 12 AM
        {{2025, 1, 1, 11, 59, 59}, "2025-01-01 11:59:59 AM"},
        {{2025, 1, 1, 12, 0, 0}, "2025-01-01 12:00:00 PM"},  // noon reads 12 PM
        {{2025, 6, 30, 15, 0, 0}, "2025-06-30 03:00:00 PM"},
        {{9999, 12, 31, 23, 59, 59}, "9999-12-31 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::formatClaimMoment(c.t), c.text);
        const auto back = game::parseClaimMoment(c.text);
        // An empty result has to end the test here, since the next check dereferences it.
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.t) << c.text;
    }
}

TEST(ClaimMoment, RefusesTextNotInTheForm) {
    // Each text strays in one place. "-3" keeps the hour two characters wide, so checking the
    // length alone would let it through.
    const char* bad[] = {
        "",
        "2025-01-01 03:00:00",     // no designator
        "2025-01-01 03:00:00 pm",  // designators are upper case
        "2025-01-01 03:00:00 nachm.",
        "2025-01-01 00:00:00 AM",  // the 12-hour clock has no hour 0
        "2025-01-01 13:00:00 PM",
        "2025-02-30 03:00:00 PM",   // no such day
        "2025-01-01 03:00:00 PM ",  // trailing space
        "2025-01-01T03:00:00 PM",
        "2025-01-01 -3:00:00 PM",
        "2025-01-01 03:00:00 P\xff",
    };
    for (const char* text : bad) EXPECT_FALSE(game::parseClaimMoment(text)) << text;
}

TEST(ClaimMoment, TheOlderFormReadsTheHourAsWritten) {
    // Hour 15 stays 15 with no conversion; 24 is refused.
    const auto t = game::parseClaimMomentNoDesignator("2025-03-04 15:06:07");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (CivilTime{2025, 3, 4, 15, 6, 7}));
    EXPECT_FALSE(game::parseClaimMomentNoDesignator("2025-03-04 15:06:07 PM"));
    EXPECT_FALSE(game::parseClaimMomentNoDesignator("2025-03-04 24:00:00"));
}

}  // namespace
