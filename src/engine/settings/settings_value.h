#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The numbers are the type codes stored in the settings file; never renumber them.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

// One stored setting; the variant index order matches ValueType.
using SettingValue = std::variant<std::int32_t, float, std::string>;

// Values by key, sorted; looked up with string_view keys without copying.
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

ValueType valueTypeOf(const SettingValue& value);

// The type for a stored code, or nothing for a code this build does not know.
std::optional<ValueType> valueTypeFromCode(std::int64_t code);

// Ints in decimal, floats as the shortest text that reads back to the same float, strings as is.
std::string valueText(const SettingValue& value);

}  // namespace eng
