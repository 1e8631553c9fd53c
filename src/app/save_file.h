#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/settings_value.h"

namespace app {

// The save backup file: every saved value with its type, as JSON.
//
//   {"format": "mergefront save", "version": 1,
//    "values": [{"key": "level", "type": "int", "value": 4}, ...],
//    "checksum": "fnv1a64:0123456789abcdef"}
//
// The checksum is FNV-1a (64 bits) over a canonical text of the version and the values
// (see saveChecksum), so a file damaged in storage or edited by hand is told apart from
// one this game wrote. It guards against accidents, not against a player who means to
// change their own save.
inline constexpr int kSaveFileVersion = 1;
inline constexpr std::string_view kSaveFileFormat = "mergefront save";

struct SaveEntry {
    std::string key;
    eng::SettingValue value;
    bool operator==(const SaveEntry&) const = default;
};

// Why the game would not keep this value under this key: a key it does not keep, another
// type than the key's, a number outside the key's range, text too long or not UTF-8.
// Empty when the value is one the game writes (game/core/saved_keys.h).
std::string savedValueProblem(std::string_view key, const eng::SettingValue& value);

// The checksum over "mergefront save <version>\n" and, for each entry in the given order,
// "<key length>:<key> <type> <text length>:<value text>\n", the value text as
// eng::valueText writes it.
std::uint64_t saveChecksum(int version, const std::vector<SaveEntry>& entries);

// The file's text for these entries, which must be sorted by key with no repeats.
std::string composeSaveFile(const std::vector<SaveEntry>& entries);

struct ParsedSave {
    std::vector<SaveEntry> entries;  // sorted by key
    std::string error;               // why the file is refused; empty when it is good
};

// Reads and checks the whole file: JSON of the shape above, the format and version this
// build writes, every entry a known key with a value of its type and range, no key
// twice, and the checksum of what was read. Any problem refuses the whole file.
ParsedSave parseSaveFile(std::string_view text);

}  // namespace app
