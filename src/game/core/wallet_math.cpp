/*
 * Does whole-coin arithmetic that stops at the 64-bit limits, and converts prices and saved text
 * to coins.
 */
#include "game/core/wallet_math.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

int64_t addCoins(int64_t wallet, int64_t delta) {
    int64_t out = 0;
    if (!__builtin_add_overflow(wallet, delta, &out)) return out;
    // A sum overflows only when both operands have the same sign, so the sign of delta alone tells
    // which limit was passed.
    return delta > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t mulCoins(int64_t amount, int64_t factor) {
    int64_t out = 0;
    if (!__builtin_mul_overflow(amount, factor, &out)) return out;
    // Zero never overflows, so here unlike signs mean the true product is below the minimum, and
    // like signs mean it is above the maximum.
    return (amount < 0) != (factor < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t subCoins(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t truncateCoins(double amount) {
    if (std::isnan(amount)) return 0;
    const double t = std::trunc(amount);
    // The bound is 2^63, one above the largest int64_t, which a double can't hold exactly. Casting
    // a value outside the range is undefined, so both ends and the infinities must be caught
    // before the cast; -3.7 passes through and gives -3.
    if (t >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (t <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

std::optional<int64_t> parseCoins(std::string_view text) {
    int64_t value = 0;
    if (text.empty()) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end pointer must be checked
    // too: "12a" would otherwise read as 12. Text beyond 64 bits fails through ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game
