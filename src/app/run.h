#pragma once

#include <functional>
#include <string>

#include "app/command_line.h"

namespace app {

class Session;

// Shows a session in a window (the front end) until the player quits, or renders
// --screenshot; returns the exit code.
using WindowRunner = std::function<int(Session& session, const AppOptions& options)>;

// Runs the program as the options say; returns the exit code. Without a window
// runner (a build with no front end) the windowed modes run headless.
// `windowCheck` says why the window could not show the game properly (its font); a run
// that opens a window stops with that line first.
using WindowCheck = std::function<std::string()>;
int runApp(const AppOptions& options, const WindowRunner& window = {}, const WindowCheck& windowCheck = {});

}  // namespace app
