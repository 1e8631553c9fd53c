#include "game/core/saved_keys.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr std::string_view kCountRvPrefix = "CountRVLv";

// A displayed level number in plain decimal: 1 to kTopSavedLevel + 1, no sign or leading zero.
bool isLevelNumber(std::string_view text) {
    if (text.empty() || text.front() == '0') return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= kTopSavedLevel + 1;
}

}  // namespace

std::optional<SavedKey> findSavedKey(std::string_view name) {
    const auto row =
        std::find_if(kSavedKeys.begin(), kSavedKeys.end(), [name](const SavedKey& k) { return name == k.name; });
    if (row != kSavedKeys.end()) return *row;
    if (name.substr(0, kCountRvPrefix.size()) == kCountRvPrefix && isLevelNumber(name.substr(kCountRvPrefix.size()))) {
        // The level's offer count goes up to 3 and then stays (LoadMapLevel).
        return SavedKey{kCountRvPrefix.data(), SavedType::Int, 0, 3};
    }
    return std::nullopt;
}

}  // namespace game
