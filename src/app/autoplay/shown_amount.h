#pragma once

#include <optional>
#include <string_view>

namespace app::autoplay {

// Reads a coin amount as the game shows it ("999", "1.5K", "71.9M", "2.25Q"): a
// decimal number and an optional suffix K, M, B, T or Q (steps of one thousand).
// Nothing for any other text. The shown form is rounded, so the value is too.
std::optional<double> shownAmount(std::string_view text);

}  // namespace app::autoplay
