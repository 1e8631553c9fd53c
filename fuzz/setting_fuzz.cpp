// Setting values typed on a command line or in a script (prefs set KEY TYPE VALUE).
// The first byte picks the type, the rest is the text. An accepted int is plain
// decimal and prints back as the same value; an accepted float is finite and reads
// back from its shortest text; a string is kept byte for byte.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "app/setting_text.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const eng::ValueType types[] = {eng::ValueType::Int, eng::ValueType::Float, eng::ValueType::String};
    const eng::ValueType type = types[data[0] % 3];
    const std::string_view text = fuzz::asText(data + 1, size - 1);
    FUZZ_CHECK(app::valueTypeNamed(app::valueTypeName(type)) == type);

    const std::optional<eng::SettingValue> value = app::parseSettingValue(type, text);
    if (!value) {
        FUZZ_CHECK(type != eng::ValueType::String);
        return 0;
    }
    FUZZ_CHECK(eng::valueTypeOf(*value) == type);
    switch (type) {
        case eng::ValueType::Int: {
            std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
            FUZZ_CHECK(!digits.empty() &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
            const auto again = app::parseSettingValue(type, std::to_string(std::get<std::int32_t>(*value)));
            FUZZ_CHECK(again && *again == *value);
            break;
        }
        case eng::ValueType::Float: {
            const float v = std::get<float>(*value);
            FUZZ_CHECK(std::isfinite(v));
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, v);
            FUZZ_CHECK(res.ec == std::errc());
            const auto again = app::parseSettingValue(type, std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
            FUZZ_CHECK(again && *again == *value);
            break;
        }
        case eng::ValueType::String:
            FUZZ_CHECK(std::get<std::string>(*value) == text);
            break;
    }
    return 0;
}
