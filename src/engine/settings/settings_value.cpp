/*
 * Translates between a setting's variant alternative, its stored type code and its printable text.
 */
#include "engine/settings/settings_value.h"

#include <charconv>

namespace eng {

ValueType valueTypeOf(const SettingValue& value) {
    // Index 0 is std::int32_t, 1 is float and 2 is std::string, so reordering the variant means
    // changing these cases too.
    switch (value.index()) {
        case 0:
            return ValueType::Int;
        case 1:
            return ValueType::Float;
        default:
            return ValueType::String;
    }
}

std::optional<ValueType> valueTypeFromCode(std::int64_t code) {
    // Switching on the full 64 bits keeps a code such as 4294967297 from being cut down to 1.
    switch (code) {
        case static_cast<int>(ValueType::Int):
            return ValueType::Int;
        case static_cast<int>(ValueType::Float):
            return ValueType::Float;
        case static_cast<int>(ValueType::String):
            return ValueType::String;
        default:
            return std::nullopt;
    }
}

namespace {

template <typename Number>
std::string numberText(Number number) {
    // Ample for an int's 11 characters or a float's shortest form, so the error code is not
    // checked.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string valueText(const SettingValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return numberText(*i);
    if (const auto* f = std::get_if<float>(&value)) return numberText(*f);
    return std::get<std::string>(value);
}

}  // namespace eng
