/*
 * Splits an optional suffix letter off the text, then accepts the rest only if all of it is one
 * decimal number.
 */
#include "app/autoplay/shown_amount.h"

#include <charconv>
#include <string>

namespace app::autoplay {

std::optional<double> shownAmount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double scale = 1.0;
    const std::string_view suffixes = "KMBTQ";
    if (const size_t at = suffixes.find(text.back()); at != std::string_view::npos) {
        // The suffix's place sets the scale: M is at 1, so two rounds give 1,000,000.
        for (size_t i = 0; i <= at; ++i) scale *= 1000.0;
        text.remove_suffix(1);
    }
    // Demands a leading digit, because from_chars would also take "-5" or "inf".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value * scale;
}

}  // namespace app::autoplay
