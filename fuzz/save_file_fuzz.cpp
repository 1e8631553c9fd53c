// Save backup files (mergefront save import FILE). An accepted file holds only values the
// game keeps, each key once and sorted, and composing them again gives a file that reads
// back to the same values.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/save_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const app::ParsedSave parsed = app::parseSaveFile(fuzz::asText(data, size));
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.entries.empty());
        return 0;
    }
    for (const app::SaveEntry& e : parsed.entries) FUZZ_CHECK(app::savedValueProblem(e.key, e.value).empty());
    FUZZ_CHECK(std::adjacent_find(parsed.entries.begin(), parsed.entries.end(),
                                  [](const app::SaveEntry& a, const app::SaveEntry& b) { return a.key >= b.key; }) ==
               parsed.entries.end());
    const app::ParsedSave again = app::parseSaveFile(app::composeSaveFile(parsed.entries));
    FUZZ_CHECK(again.error.empty() && again.entries == parsed.entries);
    return 0;
}
