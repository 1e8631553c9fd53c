// Saved level lists: kept levels lie in 0..9 without repeats, every entry is kept or
// given a reason, and what is kept composes to a text that reads back unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "game/board/board_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const game::ParsedLevels parsed = game::parseLevelList(text);

    const size_t entries = text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    FUZZ_CHECK(parsed.levels.size() + parsed.rejected.size() == entries);
    for (size_t i = 0; i < parsed.levels.size(); ++i) {
        FUZZ_CHECK(parsed.levels[i] >= 0 && parsed.levels[i] <= 9);
        FUZZ_CHECK(std::find(parsed.levels.begin(), parsed.levels.begin() + static_cast<std::ptrdiff_t>(i),
                             parsed.levels[i]) == parsed.levels.begin() + static_cast<std::ptrdiff_t>(i));
    }

    const std::string composed = game::composeLevelList(parsed.levels);
    const game::ParsedLevels again = game::parseLevelList(composed);
    FUZZ_CHECK(again.rejected.empty());
    FUZZ_CHECK(again.levels == parsed.levels);
    FUZZ_CHECK(game::composeLevelList(again.levels) == composed);
    return 0;
}
