// The daily gift's saved claim moment. A text either reads as a valid local time
// that writes back to exactly the same text, or reads as nothing; the older form
// without a designator likewise gives a valid time whose designator form reads back
// to the same time.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/time/wall_clock.h"
#include "fuzz_check.h"
#include "game/features/notice/claim_moment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto t = game::parseClaimMoment(text)) {
        FUZZ_CHECK(eng::isValidCivilTime(*t));
        FUZZ_CHECK(game::formatClaimMoment(*t) == text);
    }
    if (const auto t = game::parseClaimMomentNoDesignator(text)) {
        FUZZ_CHECK(eng::isValidCivilTime(*t));
        const auto back = game::parseClaimMoment(game::formatClaimMoment(*t));
        FUZZ_CHECK(back && *back == *t);
    }
    return 0;
}
