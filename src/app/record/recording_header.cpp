#include "app/record/recording_header.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/setting_text.h"
#include "engine/log/log_text.h"

namespace app::record {

namespace {

constexpr std::string_view kBlanks = " \t\r";

// A key the parser reads back as the same first word.
bool plainKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char ch : key) {
        if (ch == '\n' || kBlanks.find(ch) != std::string_view::npos) return false;
    }
    return true;
}

// A value the parser reads back unchanged as the rest of the line: not empty, no
// blank at either end, no line break or other control byte.
bool plainValue(std::string_view value) {
    if (value.empty() || kBlanks.find(value.front()) != std::string_view::npos ||
        kBlanks.find(value.back()) != std::string_view::npos) {
        return false;
    }
    for (const char ch : value) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
    }
    return true;
}

void writeEntry(const eng::SettingsStore::Entry& e, std::string& out) {
    if (!plainKey(e.key)) {
        out += "# left out: the key " + eng::shownText(e.key) + " cannot be written on a script line\n";
        return;
    }
    if (e.type != eng::ValueType::String || plainValue(e.text)) {
        out += "prefs-set " + e.key + ' ' + valueTypeName(e.type) + ' ' + e.text + '\n';
        return;
    }
    try {
        // A JSON string: every byte of the value survives, escaped.
        out += "prefs-set-quoted " + e.key + ' ' + nlohmann::json(e.text).dump() + '\n';
    } catch (const nlohmann::json::exception&) {
        out += "# left out: the value of " + e.key + " is not UTF-8 text\n";
    }
}

}  // namespace

std::string recordingHeader(const AppOptions& options, const eng::SettingsStore& store, const eng::WallClock& clock) {
    const std::string started = eng::formatCivilTime(clock.now().local);
    std::string out;
    out += "# A play of Mergefront recorded in the window from " + started + ".\n";
    out += "# Replay it with: mergefront --script FILE (add --screenshot FILE.png for its last screen).\n";
    out += "# It starts from the store as it was: use a data folder (--data-dir) whose store may be replaced.\n";
    out += "launch " + std::to_string(options.seed);
    if (options.noAds) out += " no-ads";
    if (options.offline) out += " offline";
    if (options.level) out += " level " + std::to_string(*options.level);
    out += "\nprefs-clear\n";
    for (const eng::SettingsStore::Entry& e : store.entries()) writeEntry(e, out);
    out += "clock set " + started + '\n';
    return out;
}

}  // namespace app::record
