/*
 * Turns script text into a list of commands, or into one error with its line number. Each line is
 * trimmed and its first word looked up in a table of verbs; the verb's op then selects how the
 * remaining text is checked and which Command fields are filled. Helpers pass string views into
 * the script text around, and whatever a Command keeps as text is copied into its own strings.
 * Argument helpers return a message without a line number, and the main loop adds the number and
 * the verb.
 */
#include "app/script/script_parser.h"

#include <charconv>
#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/setting_text.h"
#include "engine/log/log_text.h"
#include "engine/time/wall_clock.h"
#include "game/core/saved_values.h"
#include "platform/config/service_setting.h"

namespace app::script {

namespace {

// The '\r' makes lines with Windows endings parse like others; '\n' is absent because lines are
// split on it before trimming.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The search from the end cannot fail here, since a non-blank character was already found.
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the first word; the rest comes back trimmed.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s) {
    s = trim(s);
    const size_t end = s.find_first_of(kBlanks);
    if (end == std::string_view::npos) return {s, {}};
    return {s.substr(0, end), trim(s.substr(end))};
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    // An empty word means the text is used up. The words are views, so they are valid only as long
    // as the text they were cut from.
    for (auto [word, rest] = firstWord(s); !word.empty(); std::tie(word, rest) = firstWord(rest)) out.push_back(word);
    return out;
}

// Accepts a word only if the number uses all of it, so "12x" fails. std::from_chars takes no
// leading '+', and no '-' for unsigned types, so "+5" is refused everywhere and "-5" as a seed.
template <typename T>
std::optional<T> number(std::string_view word) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // std::from_chars also reads "inf" and "nan", which would slip past range checks such as "not
    // below 0".
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Script text quoted in an error, escaped: a binary line must not reach the terminal raw.
std::string inQuotes(std::string_view s) { return "'" + eng::shownText(s) + "'"; }

// Each returns an error message, or nothing when the command was filled in.
using Error = std::optional<std::string>;

// Ties the word that starts a line to its op and to the form quoted when the arguments don't fit.
struct Verb {
    std::string_view word;
    Op op;
    std::string_view usage;
};

// A word must appear only once here, as the lookup does not stop at its first match. Both clock
// forms share one entry: it carries ClockMove, and parseClock changes the op when it reads "set".
constexpr Verb kVerbs[] = {
    {"seed", Op::Seed, "seed N"},
    {"prefs-set", Op::PrefsSet, "prefs-set KEY int|float|string VALUE"},
    {"load", Op::Load, "load SCENE"},
    {"frames", Op::Frames, "frames N"},
    {"wait", Op::Wait, "wait SECONDS"},
    {"press", Op::Press, "press NAME"},
    {"tap-world", Op::TapWorld, "tap-world X Y Z"},
    {"drag-cell", Op::DragCell, "drag-cell C R C R"},
    {"drag-hold", Op::DragHold, "drag-hold C R C R"},
    {"line-cells", Op::LineCells, "line-cells C R C R ..."},
    {"ads", Op::Ads, "ads complete|close|fail"},
    {"print-pref", Op::PrintPref, "print-pref KEY"},
    {"print-text", Op::PrintText, "print-text NAME"},
    {"print-active", Op::PrintActive, "print-active NAME"},
    {"dump", Op::Dump, "dump"},
    {"clock", Op::ClockMove, "clock +H|-H|set YYYY-MM-DD HH:MM:SS"},
    {"print-clock", Op::PrintClock, "print-clock"},
    {"print-sounds", Op::PrintSounds, "print-sounds"},
    {"service", Op::Service, "service PATH VALUE"},
    {"pause", Op::Pause, "pause"},
    {"resume", Op::Resume, "resume"},
    {"print-audio", Op::PrintAudio, "print-audio"},
    {"print-records", Op::PrintRecords, "print-records ads|appopen|analytics|attribution|adquality [TEXT]"},
    {"launch", Op::Launch, "launch SEED [no-ads] [offline] [level N]"},
    {"prefs-clear", Op::PrefsClear, "prefs-clear"},
    {"prefs-set-quoted", Op::PrefsSetQuoted, "prefs-set-quoted KEY \"TEXT\""},
    {"pointer", Op::Pointer, "pointer down|move|up X Y"},
    {"back", Op::Back, "back"},
    {"ad-close", Op::AdClose, "ad-close"},
    {"cancel-press", Op::CancelPress, "cancel-press"},
};

// The record files of the data folder a script may print (NAME.jsonl).
constexpr std::string_view kRecordNames[] = {"ads", "appopen", "analytics", "attribution", "adquality"};

// Reads the words in pairs, so "2 5 3 5" becomes the cells (2,5) and (3,5). An odd last word would
// be skipped silently, so callers check the count first. There is no upper limit here, because the
// size of the board is not known while parsing.
Error parseCells(const std::vector<std::string_view>& args, Command& c) {
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        const auto column = number<int>(args[i]);
        const auto row = number<int>(args[i + 1]);
        if (!column || !row || *column < 0 || *row < 0) {
            return "cell " + inQuotes(std::string(args[i]) + " " + std::string(args[i + 1])) +
                   " is not two whole numbers";
        }
        c.cells.push_back(Cell{*column, *row});
    }
    return std::nullopt;
}

Error parsePrefsSet(std::string_view rest, Command& c) {
    const auto [key, afterKey] = firstWord(rest);
    const auto [typeWord, valueText] = firstWord(afterKey);
    // The value is everything after the type, not one word, so a string setting may contain
    // spaces: "prefs-set K string a b" stores "a b". An empty string cannot be written this way;
    // prefs-set-quoted takes one.
    if (key.empty() || typeWord.empty() || valueText.empty()) return "expected 'prefs-set KEY int|float|string VALUE'";
    const auto type = valueTypeNamed(typeWord);
    if (!type) return "unknown type " + inQuotes(typeWord) + " (int, float or string)";
    const auto value = parseSettingValue(*type, valueText);
    if (!value) return inQuotes(valueText) + " is not a valid " + std::string(typeWord);
    c.name = std::string(key);
    c.value = *value;
    return std::nullopt;
}

// A key and a JSON string: any text, empty or with line breaks, written on one line.
Error parsePrefsSetQuoted(std::string_view rest, const std::string& usage, Command& c) {
    const auto [key, quoted] = firstWord(rest);
    if (key.empty() || quoted.empty() || quoted.front() != '"') return usage;
    // With exceptions turned off, malformed text gives a discarded value, which is not a string
    // and so fails the next test. Extra text after the closing quote counts as malformed too.
    const nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
    if (!value.is_string()) return inQuotes(quoted) + " is not one JSON string";
    c.name = std::string(key);
    c.value = value.get<std::string>();
    return std::nullopt;
}

// "+H" or "-H", hours with fractions, or "set DATE TIME".
Error parseClock(const std::vector<std::string_view>& args, const std::string& usage, Command& c) {
    if (args.size() == 3 && args[0] == "set") {
        const auto civil = eng::parseCivilTime(args[1], args[2]);
        if (!civil) {
            return inQuotes(std::string(args[1]) + " " + std::string(args[2])) +
                   " is not a valid date and time (YYYY-MM-DD HH:MM:SS, year " + std::to_string(eng::kFirstYear) + "-" +
                   std::to_string(eng::kLastYear) +
                   ", month 1-12, a day the month has, hour 0-23, minute and second 0-59)";
        }
        // Replaces the ClockMove that the verb table put there, so whoever runs the command can
        // tell the two forms apart by op alone.
        c.op = Op::ClockSet;
        c.civil = *civil;
        return std::nullopt;
    }
    // The minimum length of 2 guarantees a character after the sign, which the check of digits[0]
    // below relies on.
    if (args.size() != 1 || args[0].size() < 2 || (args[0][0] != '+' && args[0][0] != '-')) return usage;
    // The sign is required and single: from_chars would take a second '-' as the number's own.
    const std::string_view digits = args[0].substr(1);
    const auto hours = digits[0] == '+' || digits[0] == '-' ? std::nullopt : number<double>(digits);
    if (!hours) return inQuotes(args[0]) + " is not a number of hours";
    // "-1.5" becomes -5400 seconds. A finite number of hours can still overflow in the
    // multiplication, as 1e308 does, hence the second finiteness check.
    const double seconds = (args[0][0] == '-' ? -*hours : *hours) * 3600.0;
    if (!std::isfinite(seconds)) return inQuotes(args[0]) + " is too many hours";
    c.seconds = seconds;
    return std::nullopt;
}

// "down 270 480.5": the action, then a point in canvas units.
Error parsePointer(const std::vector<std::string_view>& args, const std::string& usage, Command& c) {
    if (args.size() != 3) return usage;
    if (args[0] == "down") {
        c.pointer = PointerAction::Down;
    } else if (args[0] == "move") {
        c.pointer = PointerAction::Move;
    } else if (args[0] == "up") {
        c.pointer = PointerAction::Up;
    } else {
        return usage;
    }
    // Only x and y are written; z keeps its default of 0.
    for (int i = 0; i < 2; ++i) {
        const auto v = number<float>(args[static_cast<size_t>(i) + 1]);
        if (!v) return inQuotes(args[static_cast<size_t>(i) + 1]) + " is not a number";
        c.point[i] = *v;
    }
    return std::nullopt;
}

// "launch 7 no-ads level 12": the seed, then the switches in any order, each once.
Error parseLaunch(const std::vector<std::string_view>& args, const std::string& usage, Command& c) {
    const auto seed = args.empty() ? std::nullopt : number<uint64_t>(args[0]);
    if (!seed) return usage + " with SEED a whole number";
    c.count = *seed;
    for (size_t i = 1; i < args.size(); ++i) {
        // Each switch is matched only while it is still unset, so a repeated one falls through to
        // the usage error at the end of the chain.
        if (args[i] == "no-ads" && !c.launch.noAds) {
            c.launch.noAds = true;
        } else if (args[i] == "offline" && !c.launch.offline) {
            c.launch.offline = true;
        } else if (args[i] == "level" && !c.launch.level && i + 1 < args.size()) {
            // Steps onto the number after "level", so the loop does not read it as a switch and
            // the error below quotes the number. The condition above has made sure that word
            // exists.
            const auto level = number<int>(args[++i]);
            if (!level || *level < 1 || *level > game::kTopSavedLevel + 1) {
                return "level " + inQuotes(args[i]) + " is not a displayed level from 1 to " +
                       std::to_string(game::kTopSavedLevel + 1);
            }
            c.launch.level = *level;
        } else {
            return usage;
        }
    }
    return std::nullopt;
}

// Checks the arguments for one verb and fills the command. Verbs with a fixed shape use the split
// words; those that take a name or free text use the unsplit rest, which keeps inner spaces. On
// failure the command may be partly filled, which does no harm because parseScript drops it.
Error parseArguments(const Verb& verb, std::string_view rest, Command& c) {
    const std::vector<std::string_view> args = words(rest);
    const std::string usage = "expected '" + std::string(verb.usage) + "'";
    switch (verb.op) {
        case Op::PrefsSet:
            return parsePrefsSet(rest, c);
        case Op::PrefsSetQuoted:
            return parsePrefsSetQuoted(rest, usage, c);
        case Op::Load:
        case Op::Press:
        case Op::PrintText:
        case Op::PrintActive:
            // Object and scene names may contain spaces, so the whole rest is one name: "press
            // Play Button" looks for "Play Button".
            if (rest.empty()) return usage;
            c.name = std::string(rest);
            return std::nullopt;
        case Op::PrintPref:
            if (args.size() != 1) return usage;
            c.name = std::string(args[0]);
            return std::nullopt;
        case Op::Dump:
        case Op::PrintClock:
        case Op::PrintSounds:
        case Op::Pause:
        case Op::Resume:
        case Op::PrintAudio:
        case Op::PrefsClear:
        case Op::Back:
        case Op::AdClose:
        case Op::CancelPress:
            if (!args.empty()) return usage;
            return std::nullopt;
        case Op::Seed: {
            const auto n = args.size() == 1 ? number<uint64_t>(args[0]) : std::nullopt;
            if (!n) return usage + " with N a whole number";
            c.count = *n;
            return std::nullopt;
        }
        case Op::Frames: {
            // Read as int although the field is 64 bits wide, so a count beyond the int range is
            // refused here. Once the sign is checked, the cast cannot change the value.
            const auto n = args.size() == 1 ? number<int>(args[0]) : std::nullopt;
            if (!n || *n < 0) return usage + " with N a whole number";
            c.count = static_cast<uint64_t>(*n);
            return std::nullopt;
        }
        case Op::Wait: {
            const auto s = args.size() == 1 ? number<double>(args[0]) : std::nullopt;
            if (!s || *s < 0.0) return usage + " with SECONDS a number of at least 0";
            c.seconds = *s;
            return std::nullopt;
        }
        case Op::TapWorld: {
            if (args.size() != 3) return usage;
            for (int i = 0; i < 3; ++i) {
                const auto v = number<float>(args[i]);
                if (!v) return inQuotes(args[i]) + " is not a number";
                c.point[i] = *v;
            }
            return std::nullopt;
        }
        case Op::DragCell:
        case Op::DragHold:
            if (args.size() != 4) return usage;
            return parseCells(args, c);
        case Op::LineCells:
            // A line needs at least two cells, which is four numbers, and an even count so that no
            // column is left without its row.
            if (args.size() < 4 || args.size() % 2 != 0) return usage;
            return parseCells(args, c);
        case Op::Ads: {
            const auto outcome = args.size() == 1 ? platform::parseOutcome(args[0]) : std::nullopt;
            if (!outcome) return usage;
            c.outcome = *outcome;
            return std::nullopt;
        }
        case Op::ClockMove:
        case Op::ClockSet:
            return parseClock(args, usage, c);
        case Op::Service: {
            // A setting of services.json by its path: "service ads.fill.banner 0".
            if (args.size() != 2) return usage;
            // The path and value are checked while parsing, so a bad setting stops the script
            // before any of its commands is handed out.
            if (auto error = platform::checkServiceSetting(args[0], args[1])) return *error;
            c.name = std::string(args[0]);
            c.setting = std::string(args[1]);
            return std::nullopt;
        }
        case Op::PrintRecords: {
            // TEXT is optional and may contain spaces; without it the setting stays empty.
            const auto [name, text] = firstWord(rest);
            bool known = false;
            for (std::string_view n : kRecordNames) known = known || n == name;
            if (!known) return usage;
            c.name = std::string(name);
            c.setting = std::string(text);
            return std::nullopt;
        }
        case Op::Pointer:
            return parsePointer(args, usage, c);
        case Op::Launch:
            return parseLaunch(args, usage, c);
    }
    // Each Op has a case that returns, and there is no default, so a compiler can warn about a new
    // op left out. This line covers a value outside the enum.
    return usage;
}

}  // namespace

std::string describe(const ScriptError& error) {
    return "script error: line " + std::to_string(error.line) + ": " + error.message;
}

// All or nothing: the first bad line clears the commands gathered so far, so a caller never gets
// the first half of a broken script.
ParsedScript parseScript(std::string_view text) {
    ParsedScript out;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Without a further '\n', end is npos and substr takes all that is left, so the last line
        // needs no line break.
        const std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // an editor. A '#' starts a comment only at the front of a line; after a command it is
        // read as an argument.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        const auto [word, rest] = firstWord(line);
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs) {
            if (v.word == word) verb = &v;
        }
        if (verb == nullptr) {
            out.commands.clear();
            out.error = ScriptError{lineNumber, "unknown command " + inQuotes(word)};
            return out;
        }
        Command command;
        command.op = verb->op;
        command.line = lineNumber;
        Error error = parseArguments(*verb, rest, command);
        // The run is set up from it before anything else happens.
        if (!error && verb->op == Op::Launch && !out.commands.empty()) error = "it must be the first command";
        if (error) {
            out.commands.clear();
            out.error = ScriptError{lineNumber, std::string(verb->word) + ": " + *error};
            return out;
        }
        out.commands.push_back(std::move(command));
    }
    return out;
}

// Looking at the front is enough, because parseScript refuses launch anywhere else. The pointer
// leads into the script's own list, so it is valid only while that script lives and its commands
// are not changed.
const Command* launchOf(const ParsedScript& script) {
    if (script.commands.empty() || script.commands.front().op != Op::Launch) return nullptr;
    return &script.commands.front();
}

}  // namespace app::script
