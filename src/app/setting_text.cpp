/*
 * Converts between typed text and setting values, and files a value in a settings store under the
 * type it holds. The type names are spelled in one switch, which the reverse lookup searches too,
 * so the two directions cannot drift apart.
 */
#include "app/setting_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace app {

const char* valueTypeName(eng::ValueType type) {
    switch (type) {
        case eng::ValueType::Int:
            return "int";
        case eng::ValueType::Float:
            return "float";
        case eng::ValueType::String:
            return "string";
    }
    return "?";
}

std::optional<eng::ValueType> valueTypeNamed(std::string_view name) {
    // A type left out of this list would never be found by its name. The match is exact: "Int"
    // gives nothing.
    for (eng::ValueType t : {eng::ValueType::Int, eng::ValueType::Float, eng::ValueType::String}) {
        if (name == valueTypeName(t)) return t;
    }
    return std::nullopt;
}

std::optional<eng::SettingValue> parseSettingValue(eng::ValueType type, std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    switch (type) {
        case eng::ValueType::Int: {
            std::int32_t v = 0;
            const auto [end, ec] = std::from_chars(first, last, v);
            // from_chars stops at the first character that does not fit: "12x" reads 12 and leaves
            // end at the x, so only end == last proves the whole text was a number. 2147483648
            // fails through ec as out of range.
            if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
            return eng::SettingValue(v);
        }
        case eng::ValueType::Float: {
            float v = 0.0f;
            const auto [end, ec] = std::from_chars(first, last, v);
            // from_chars also accepts "inf" and "nan", which isfinite turns away.
            if (text.empty() || ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
            return eng::SettingValue(v);
        }
        case eng::ValueType::String:
            return eng::SettingValue(std::string(text));
    }
    return std::nullopt;
}

void storeSetting(eng::SettingsStore& store, std::string_view key, const eng::SettingValue& value) {
    switch (eng::valueTypeOf(value)) {
        case eng::ValueType::Int:
            store.setInt(key, std::get<std::int32_t>(value));
            break;
        case eng::ValueType::Float:
            store.setFloat(key, std::get<float>(value));
            break;
        case eng::ValueType::String:
            store.setString(key, std::get<std::string>(value));
            break;
    }
}

}  // namespace app
