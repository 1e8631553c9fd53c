// Scenario scripts. A script either fails on one line, with no commands kept, or every
// command comes from its own line in order with the fields its verb promises: whole
// non-negative frame counts, finite non-negative waits, finite points, non-negative
// cells in pairs, names without the surrounding blanks or a line break, finite clock
// moves, clock settings that are valid civil times and read back the same, record
// names that are one of the record files; a launch line only first, with a level in
// range; finite canvas points.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "app/script/script_parser.h"
#include "engine/time/wall_clock.h"
#include "fuzz_check.h"
#include "game/core/saved_values.h"

namespace {

bool trimmedName(const std::string& name) {
    constexpr std::string_view kBlanks = " \t\r";
    return !name.empty() && name.find('\n') == std::string::npos && kBlanks.find(name.front()) == std::string_view::npos &&
           kBlanks.find(name.back()) == std::string_view::npos;
}

void checkCommand(const app::script::Command& c) {
    using app::script::Op;
    switch (c.op) {
        case Op::Load:
        case Op::Press:
        case Op::PrintText:
        case Op::PrintActive:
        case Op::PrintPref:
        case Op::PrefsSet:
            FUZZ_CHECK(trimmedName(c.name));
            break;
        case Op::PrefsSetQuoted:
            // The key is one word; the value is any text the JSON string spelled.
            FUZZ_CHECK(trimmedName(c.name) && c.name.find_first_of(" \t") == std::string::npos);
            FUZZ_CHECK(std::holds_alternative<std::string>(c.value));
            break;
        case Op::Pointer:
            FUZZ_CHECK(std::isfinite(c.point.x) && std::isfinite(c.point.y));
            break;
        case Op::Launch:
            FUZZ_CHECK(!c.launch.level || (*c.launch.level >= 1 && *c.launch.level <= game::kTopSavedLevel + 1));
            break;
        case Op::Service:
            FUZZ_CHECK(trimmedName(c.name));
            FUZZ_CHECK(!c.setting.empty());
            break;
        case Op::Frames:
            FUZZ_CHECK(c.count <= static_cast<uint64_t>(INT32_MAX));
            break;
        case Op::Wait:
            FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0.0);
            break;
        case Op::TapWorld:
            for (int i = 0; i < 3; ++i) FUZZ_CHECK(std::isfinite(c.point[i]));
            break;
        case Op::DragCell:
        case Op::DragHold:
            FUZZ_CHECK(c.cells.size() == 2);
            break;
        case Op::LineCells:
            FUZZ_CHECK(c.cells.size() >= 2);
            break;
        case Op::ClockMove:
            FUZZ_CHECK(std::isfinite(c.seconds));
            break;
        case Op::ClockSet: {
            FUZZ_CHECK(eng::isValidCivilTime(c.civil));
            const std::string text = eng::formatCivilTime(c.civil);
            const auto back =
                eng::parseCivilTime(std::string_view(text).substr(0, 10), std::string_view(text).substr(11));
            FUZZ_CHECK(back && *back == c.civil);
            FUZZ_CHECK(eng::civilTimeAt(eng::epochSecondsOf(c.civil)) == c.civil);
            break;
        }
        case Op::PrintRecords:
            // The name picks a file of the data folder: only a known record, never a path.
            FUZZ_CHECK(c.name == "ads" || c.name == "appopen" || c.name == "analytics" || c.name == "attribution" ||
                       c.name == "adquality");
            FUZZ_CHECK(c.setting.find('\n') == std::string::npos);
            break;
        case Op::Seed:
        case Op::Ads:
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
            break;
    }
    for (const app::script::Cell& cell : c.cells) FUZZ_CHECK(cell.column >= 0 && cell.row >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const app::script::ParsedScript parsed = app::script::parseScript(text);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    if (parsed.error) {
        FUZZ_CHECK(parsed.commands.empty());
        FUZZ_CHECK(parsed.error->line >= 1 && parsed.error->line <= lines);
        FUZZ_CHECK(!parsed.error->message.empty());
        return 0;
    }
    // A launch line is only ever the first command.
    for (size_t i = 1; i < parsed.commands.size(); ++i) FUZZ_CHECK(parsed.commands[i].op != app::script::Op::Launch);
    int previous = 0;
    for (const app::script::Command& c : parsed.commands) {
        FUZZ_CHECK(c.line > previous && c.line <= lines);
        previous = c.line;
        checkCommand(c);
    }
    return 0;
}
