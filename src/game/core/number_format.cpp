#include "game/core/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace game {

// Room for the longest fixed form: a sign, "0.", up to 323 zeros before the first
// digit of the smallest doubles, and 17 digits; or 309 digits for the largest.
constexpr size_t kFixedChars = 400;

std::string formatGeneral(double value) {
    std::array<char, kFixedChars> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

std::string formatGeneral(float value) {
    std::array<char, kFixedChars> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), res.ptr);
}

std::string FormatNumber(int64_t money) {
    static constexpr std::array<const char*, 6> kSuffixes = {"", "K", "M", "B", "T", "Q"};
    std::string result = std::to_string(money);
    const double amount = static_cast<double>(money);
    for (size_t i = 0; i < kSuffixes.size(); ++i) {
        const double factor = std::pow(10.0, 3.0 * static_cast<double>(i));
        if (factor > amount) return result;
        // The default rounding mode rounds half to even.
        const double q = std::nearbyint(amount / factor * 100.0) / 100.0;
        result = formatGeneral(q) + kSuffixes[i];
    }
    return result;
}

}  // namespace game
