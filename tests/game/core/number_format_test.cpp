/*
 * Pins down the two ways numbers become text: whole coin amounts shortened with a suffix and at
 * most two decimals, and general numbers written in plain digits that read back to the same value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/number_format.h"

namespace {

TEST(FormatNumber, WorkedValues) {
    const struct {
        int64_t money;
        const char* text;
    } cases[] = {
        {-5, "-5"},
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {12345, "12.34K"},  // an exact tie after scaling, rounded to even
        {999999, "1000K"},  // the next suffix starts only at the exact power
        {1000000, "1M"},
        {1125000, "1.12M"},
        {1135000, "1.14M"},
        {1234567, "1.23M"},
        {2500000000, "2.5B"},
        {1000000000000000, "1Q"},
        {INT64_MAX, "9223.37Q"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::FormatNumber(c.money), c.text) << c.money;
}

TEST(FormatNumber, GeneralFormHasNoTrailingZeros) {
    EXPECT_EQ(game::formatGeneral(120.0), "120");
    EXPECT_EQ(game::formatGeneral(120.5), "120.5");
    // The float suffix matters: widened to double, 0.1f is about 0.100000001, so "0.1" needs the
    // digits chosen at float precision.
    EXPECT_EQ(game::formatGeneral(0.1f), "0.1");
    EXPECT_EQ(game::formatGeneral(55.000004f), "55.000004");
}

// The fixed form of the largest and smallest doubles runs to hundreds of digits.
TEST(FormatNumber, GeneralFormReadsBackAtTheEndsOfTheRange) {
    for (double v : {1e300, -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::min(), 1e-300}) {
        const std::string text = game::formatGeneral(v);
        double back = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(ec, std::errc()) << v;
        EXPECT_EQ(end, text.data() + text.size()) << v;
        EXPECT_EQ(back, v) << text;
    }
    // A one followed by 300 more digits, with no exponent.
    EXPECT_EQ(game::formatGeneral(1e300).size(), 301u);
}

}  // namespace
