#pragma once

#include <optional>
#include <string_view>

#include "engine/settings/settings_store.h"
#include "engine/settings/settings_value.h"

namespace app {

// "int", "float", "string" and back.
const char* valueTypeName(eng::ValueType type);
std::optional<eng::ValueType> valueTypeNamed(std::string_view name);

// Reads a value typed on a command line or in a script: ints in decimal (32-bit),
// finite floats, strings as given. Nothing when the text does not fit the type.
std::optional<eng::SettingValue> parseSettingValue(eng::ValueType type, std::string_view text);

// Stores a value under its own type.
void storeSetting(eng::SettingsStore& store, std::string_view key, const eng::SettingValue& value);

}  // namespace app
