#pragma once

#include <functional>

#include "app/command_line.h"

namespace app {

class Session;

// Shows a session in a window (the front end) until the player quits, or renders
// --screenshot; returns the exit code.
using WindowRunner = std::function<int(Session& session, const AppOptions& options)>;

// Runs the program as the options say; returns the exit code. Without a window
// runner (a build with no front end) the windowed modes run headless.
int runApp(const AppOptions& options, const WindowRunner& window = {});

}  // namespace app
