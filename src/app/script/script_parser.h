#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"

namespace app::script {

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first bad line; commands is empty then
};

// One command a line. Blank lines and lines whose first non-blank character is '#'
// are skipped. Words are separated by blanks; a NAME (scene, object) is the rest of
// the line, so names with spaces ("Ground (2,0)") need no quotes, and so is the VALUE
// of a string setting.
ParsedScript parseScript(std::string_view text);

// A script that begins with `launch` (a recorded play) is started as the window
// starts: with its seed and switches, no scene built and no frame run before its
// first command.
const Command* launchOf(const ParsedScript& script);

}  // namespace app::script
