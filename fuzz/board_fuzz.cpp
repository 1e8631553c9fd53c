// The saved board: every kept record lies on the board, no two share a cell, every
// record of the text is either kept or given a reason, and what is kept composes to
// a text that reads back to the same records with nothing dropped.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "game/board/board_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const game::ParsedBoard parsed = game::parseBoard(text);

    const size_t records = text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), '_')) + 1;
    FUZZ_CHECK(parsed.records.size() + parsed.rejected.size() == records);
    for (size_t i = 0; i < parsed.records.size(); ++i) {
        const game::EntityInfoPlayer& r = parsed.records[i];
        FUZZ_CHECK(r.indexColumn >= 0 && r.indexColumn < game::kBoardColumns);
        FUZZ_CHECK(r.indexRow >= 0 && r.indexRow < game::kBoardRows);
        FUZZ_CHECK(r.indexLevel >= 0 && r.indexLevel <= 9);
        FUZZ_CHECK(static_cast<int>(r.typePlayer) >= 0 && static_cast<int>(r.typePlayer) <= 2);
        for (size_t j = 0; j < i; ++j) {
            const game::EntityInfoPlayer& o = parsed.records[j];
            FUZZ_CHECK(o.indexColumn != r.indexColumn || o.indexRow != r.indexRow);
        }
    }

    const std::string composed = game::composeBoard(parsed.records);
    const game::ParsedBoard again = game::parseBoard(composed);
    FUZZ_CHECK(again.rejected.empty());
    FUZZ_CHECK(again.records == parsed.records);
    FUZZ_CHECK(game::composeBoard(again.records) == composed);
    return 0;
}
