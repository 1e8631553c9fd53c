// Saved coin amounts: parseCoins takes exactly an optional '-' and decimal digits
// that fit in 64 bits, and the amount it reads prints back to the same value. Two
// amounts separated by one space also check the saturating arithmetic against
// 128-bit results.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "game/core/wallet_math.h"

namespace {

bool isDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int64_t saturate(__int128 v) {
    constexpr __int128 lo = std::numeric_limits<int64_t>::min();
    constexpr __int128 hi = std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::clamp(v, lo, hi));
}

void checkOne(std::string_view text) {
    const std::optional<int64_t> value = game::parseCoins(text);
    if (!isDecimal(text)) {
        FUZZ_CHECK(!value);
        return;
    }
    // Up to 18 digits always fit, whatever their value.
    std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.size() <= 18) FUZZ_CHECK(value.has_value());
    if (!value) return;
    FUZZ_CHECK(game::parseCoins(std::to_string(*value)) == value);
    FUZZ_CHECK((*value < 0) == (text.front() == '-' && digits.find_first_not_of('0') != std::string_view::npos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    checkOne(text);

    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return 0;
    const auto a = game::parseCoins(text.substr(0, space));
    const auto b = game::parseCoins(text.substr(space + 1));
    if (!a || !b) return 0;
    FUZZ_CHECK(game::addCoins(*a, *b) == saturate(static_cast<__int128>(*a) + *b));
    FUZZ_CHECK(game::subCoins(*a, *b) == saturate(static_cast<__int128>(*a) - *b));
    FUZZ_CHECK(game::mulCoins(*a, *b) == saturate(static_cast<__int128>(*a) * *b));
    return 0;
}
