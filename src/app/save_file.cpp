/*
 * Turns saved entries into the JSON backup text and back, refusing on the way in what the game
 * would not keep. composeSaveFile writes the entries with a checksum taken over their keys, types
 * and values, not over the JSON, so spacing and field order do not affect it. parseSaveFile checks
 * the outer shape, reads each entry through readEntry, sorts them and recomputes the sum.
 * savedValueProblem is the shared gate: parsing applies it to each entry, and the caller of
 * composeSaveFile must have applied it already.
 */
#include "app/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/setting_text.h"
#include "engine/log/log_text.h"
#include "game/core/saved_keys.h"

namespace app {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kChecksumPrefix = "fnv1a64:";

eng::ValueType valueTypeFor(game::SavedType type) {
    switch (type) {
        case game::SavedType::Int:
            return eng::ValueType::Int;
        case game::SavedType::Float:
            return eng::ValueType::Float;
        case game::SavedType::String:
            break;
    }
    return eng::ValueType::String;
}

// Every byte sequence is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        unsigned lowest = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // `lowest` is the smallest code that needs this many bytes; a smaller one is an
            // overlong form. C0 AF decodes to 0x2F, below 0x80, and is refused.
            extra = 1, lowest = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, lowest = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, lowest = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes: E2 82 at the end has 2 left with extra = 2, so it is
        // cut short. This also keeps s[i + k] in bounds.
        if (s.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000, past the last code
        // point; both are refused.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string shown(std::string_view text) { return eng::shownText(text); }

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

class Fnv1a {
public:
    void add(std::string_view bytes) {
        for (const char c : bytes) {
            // Where char is signed, a byte such as 0xC3 would otherwise widen to a negative number
            // and flip the upper bits too, giving another sum on another platform.
            state_ ^= static_cast<unsigned char>(c);
            state_ *= 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

// Zero-padded to 16 digits, plus one byte for the terminator. parseSaveFile compares this text, so
// a file with upper-case or unpadded digits does not match.
std::string checksumText(std::uint64_t sum) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(sum));
    return std::string(kChecksumPrefix) + buf;
}

// One entry of "values"; its key and value, or why it is refused.
std::optional<SaveEntry> readEntry(const Json& item, size_t index, std::string& error) {
    const std::string where = "values[" + std::to_string(index) + "]";
    // Three members and these three names together mean no others are present. `item` is const, so
    // reading a missing key with [] would be undefined; the checks must come first.
    if (!item.is_object() || item.size() != 3 || !item.contains("key") || !item.contains("type") ||
        !item.contains("value")) {
        error = where + " is not {\"key\", \"type\", \"value\"}";
        return std::nullopt;
    }
    const Json& key = item["key"];
    const Json& type = item["type"];
    const Json& value = item["value"];
    if (!key.is_string() || !type.is_string()) {
        error = where + ": the key and the type must be text";
        return std::nullopt;
    }
    SaveEntry entry;
    entry.key = key.get<std::string>();
    const std::optional<eng::ValueType> named = valueTypeNamed(type.get<std::string>());
    const std::string what = where + " (" + shown(entry.key) + ")";
    if (!named) {
        error = what + ": unknown type '" + shown(type.get<std::string>()) + "'";
        return std::nullopt;
    }
    switch (*named) {
        case eng::ValueType::Int: {
            // The parser stores whole numbers without a minus sign as unsigned and negative ones
            // as signed, so each is compared in its own type. 2147483647 and -2147483648 fit,
            // 2147483648 does not, and 4.0 is refused because it is a floating-point number.
            const bool fits = (value.is_number_integer() && !value.is_number_unsigned())
                                  ? value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                                  : value.is_number_unsigned() &&
                                        value.get<std::uint64_t>() <=
                                            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            if (!fits) {
                error = what + ": an int needs a whole number of 32 bits, got " + shown(value.dump());
                return std::nullopt;
            }
            entry.value = static_cast<std::int32_t>(value.get<std::int64_t>());
            break;
        }
        case eng::ValueType::Float: {
            // A value that is no number becomes NaN, so the finite test below refuses it as well.
            // A whole number such as 4 is accepted.
            const double v = value.is_number() ? value.get<double>() : std::nan("");
            // The size limit keeps the cast to float in range: 1e39 is a finite double but too
            // large for a float.
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
                error = what + ": a float needs a finite number, got " + shown(value.dump());
                return std::nullopt;
            }
            entry.value = static_cast<float>(v);
            break;
        }
        case eng::ValueType::String:
            if (!value.is_string()) {
                error = what + ": a string needs text, got " + shown(value.dump());
                return std::nullopt;
            }
            entry.value = value.get<std::string>();
            break;
    }
    if (const std::string problem = savedValueProblem(entry.key, entry.value); !problem.empty()) {
        error = where + ": " + problem;
        return std::nullopt;
    }
    return entry;
}

}  // namespace

std::string savedValueProblem(std::string_view key, const eng::SettingValue& value) {
    const std::optional<game::SavedKey> row = game::findSavedKey(key);
    const std::string name = shown(key);
    if (!row) return "'" + name + "' is not a key the game keeps";
    const eng::ValueType type = eng::valueTypeOf(value);
    // No conversion between types: an int under a float key is refused, even if the number would
    // fit.
    if (type != valueTypeFor(row->type)) {
        return name + " is saved as " + valueTypeName(valueTypeFor(row->type)) + ", not as " + valueTypeName(type);
    }
    if (type == eng::ValueType::String) {
        const std::string& text = std::get<std::string>(value);
        // For a text key, `high` is the largest size in bytes, not in characters; `low` is not
        // looked at.
        if (static_cast<double>(text.size()) > row->high) {
            return name + " holds " + std::to_string(text.size()) + " bytes of text, more than its " +
                   numberText(row->high);
        }
        if (!isUtf8(text)) return name + " holds text that is not UTF-8";
        return {};
    }
    const double v = type == eng::ValueType::Int ? std::get<std::int32_t>(value) : std::get<float>(value);
    // Written as not-inside so that NaN, which fails both comparisons, is refused.
    if (!(v >= row->low && v <= row->high)) {
        return name + " = " + eng::valueText(value) + " is outside its range " + numberText(row->low) + " to " +
               numberText(row->high);
    }
    return {};
}

std::uint64_t saveChecksum(int version, const std::vector<SaveEntry>& entries) {
    Fnv1a sum;
    sum.add(std::string(kSaveFileFormat) + " " + std::to_string(version) + "\n");
    for (const SaveEntry& e : entries) {
        const std::string text = eng::valueText(e.value);
        // The lengths mark where key and text end, so characters cannot shift between fields
        // unnoticed. An int 4 under "level" adds "5:level int 1:4" and a newline.
        sum.add(std::to_string(e.key.size()) + ":");
        sum.add(e.key);
        sum.add(std::string(" ") + valueTypeName(eng::valueTypeOf(e.value)) + " " + std::to_string(text.size()) + ":");
        sum.add(text);
        sum.add("\n");
    }
    return sum.value();
}

std::string composeSaveFile(const std::vector<SaveEntry>& entries) {
    // Written in the order a reader expects: what the file is, then the values, then the sum.
    using Ordered = nlohmann::ordered_json;
    Ordered values = Ordered::array();
    for (const SaveEntry& e : entries) {
        Ordered item = Ordered::object();
        item["key"] = e.key;
        item["type"] = valueTypeName(eng::valueTypeOf(e.value));
        // Stores the held type itself, so numbers stay JSON numbers. A float is widened to double
        // and printed so that it reads back to the same float, which the checksum depends on.
        std::visit([&](const auto& v) { item["value"] = v; }, e.value);
        values.push_back(std::move(item));
    }
    Ordered doc = Ordered::object();
    doc["format"] = kSaveFileFormat;
    doc["version"] = kSaveFileVersion;
    doc["values"] = std::move(values);
    doc["checksum"] = checksumText(saveChecksum(kSaveFileVersion, entries));
    // Invalid UTF-8 would throw here; the caller keeps only values savedValueProblem accepts.
    return doc.dump(2) + "\n";
}

ParsedSave parseSaveFile(std::string_view text) {
    ParsedSave out;
    // The last argument turns exceptions off; bad JSON comes back as a discarded value.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.error = "it is not a JSON object";
        return out;
    }
    if (!doc.contains("format") || doc["format"] != kSaveFileFormat) {
        out.error = "it is not a mergefront save file (no \"format\": \"mergefront save\")";
        return out;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer()) {
        out.error = "it has no version number";
        return out;
    }
    // Checked before the remaining fields, so a file of another version is named as such even if
    // its layout differs.
    if (doc["version"] != kSaveFileVersion) {
        out.error = "it is a save file of version " + shown(doc["version"].dump()) +
                    "; this mergefront reads version " + std::to_string(kSaveFileVersion);
        return out;
    }
    if (!doc.contains("values") || !doc["values"].is_array() || !doc.contains("checksum") ||
        !doc["checksum"].is_string() || doc.size() != 4) {
        out.error = "it needs exactly \"format\", \"version\", \"values\" (a list) and \"checksum\" (text)";
        return out;
    }
    std::vector<SaveEntry> entries;
    const Json& values = doc["values"];
    for (size_t i = 0; i < values.size(); ++i) {
        std::optional<SaveEntry> entry = readEntry(values[i], i, out.error);
        if (!entry) return out;
        entries.push_back(std::move(*entry));
    }
    // Brings repeats side by side for adjacent_find and puts entries in the order the checksum was
    // taken in, so their order in the file does not matter.
    std::sort(entries.begin(), entries.end(), [](const SaveEntry& a, const SaveEntry& b) { return a.key < b.key; });
    const auto twice = std::adjacent_find(entries.begin(), entries.end(),
                                          [](const SaveEntry& a, const SaveEntry& b) { return a.key == b.key; });
    if (twice != entries.end()) {
        out.error = "it lists " + shown(twice->key) + " twice";
        return out;
    }
    if (doc["checksum"].get<std::string>() != checksumText(saveChecksum(kSaveFileVersion, entries))) {
        out.error = "its checksum does not match its values (the file was changed or damaged)";
        return out;
    }
    // Filled in last: each refusal above returns with `entries` empty.
    out.entries = std::move(entries);
    return out;
}

}  // namespace app
