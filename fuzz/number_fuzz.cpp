// The number texts the game shows and saves. The input's bytes are read as a 64-bit
// amount, a double and a float (missing bytes are zero). formatGeneral must print a
// plain decimal without trailing zeros that reads back to the same value; FormatNumber
// must print an amount below 1000 in full and a larger one as at most two decimals and
// a suffix, within half a hundredth of the suffix's unit of the amount.

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "game/core/number_format.h"

namespace {

template <typename T>
T take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = std::min(size, sizeof(T));
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

template <typename T>
void checkGeneral(T value) {
    if (!std::isfinite(value)) return;
    const std::string text = game::formatGeneral(value);
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text.find_first_not_of("-0123456789.") == std::string::npos);
    if (text.find('.') != std::string::npos) FUZZ_CHECK(text.back() != '0' && text.back() != '.');
    T back{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    FUZZ_CHECK(ec == std::errc() && end == text.data() + text.size());
    FUZZ_CHECK(back == value);
}

void checkShort(int64_t money) {
    const std::string text = game::FormatNumber(money);
    if (money < 1000) {
        FUZZ_CHECK(text == std::to_string(money));
        return;
    }
    static constexpr std::string_view kSuffixes = "KMBTQ";
    FUZZ_CHECK(!text.empty());
    const size_t step = kSuffixes.find(text.back());
    FUZZ_CHECK(step != std::string_view::npos);
    const std::string_view mantissa(text.data(), text.size() - 1);
    const size_t dot = mantissa.find('.');
    if (dot != std::string_view::npos) FUZZ_CHECK(mantissa.size() - dot - 1 <= 2);
    double shown = 0.0;
    const auto [end, ec] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), shown);
    FUZZ_CHECK(ec == std::errc() && end == mantissa.data() + mantissa.size());
    // 1000 appears when rounding carries over (999999 -> "1000K").
    FUZZ_CHECK(shown >= 1.0);
    if (kSuffixes[step] != 'Q') FUZZ_CHECK(shown <= 1000.0);
    const double unit = std::pow(1000.0, static_cast<double>(step + 1));
    const double amount = static_cast<double>(money);
    FUZZ_CHECK(std::abs(shown * unit - amount) <= 0.005 * unit + amount * 1e-12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkShort(take<int64_t>(data, size));
    checkGeneral(take<double>(data, size));
    checkGeneral(take<float>(data, size));
    return 0;
}
