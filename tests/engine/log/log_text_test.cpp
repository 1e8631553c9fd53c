/*
 * Checks that shownText makes any value fit on one log line, with control bytes escaped and long
 * text cut.
 */
#include "engine/log/log_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    std::string text;
    std::string shown;
};

TEST(ShownText, EscapesControlBytesAndCutsLongValues) {
    // The explicit length 8 keeps the text after the NUL, where a plain literal would end. Exactly
    // 80 bytes stay whole.
    const ShownCase cases[] = {
        {"50", "50"},
        {"2,0,near,0_1,0,far,3", "2,0,near,0_1,0,far,3"},
        {"caf\xc3\xa9 \\ \"q\"", "caf\xc3\xa9 \\ \"q\""},  // printable text, UTF-8 included, is left alone
        {"12\n[error] forged", "12\\n[error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(100000, 'y'), std::string(80, 'y') + "... (100000 bytes)"},
    };
    for (const ShownCase& c : cases) EXPECT_EQ(eng::shownText(c.text), c.shown) << c.shown;
}

// The limit of 3 takes a, b and the newline, which then shows as two characters; the 5 is the full
// original length.
TEST(ShownText, TheCutCountsBytesBeforeEscaping) { EXPECT_EQ(eng::shownText("ab\ncd", 3), "ab\\n... (5 bytes)"); }

}  // namespace
