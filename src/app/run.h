#pragma once

#include "app/command_line.h"

namespace app {

// Runs the program as the options say; returns the exit code.
int runApp(const AppOptions& options);

}  // namespace app
