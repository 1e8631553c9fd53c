#pragma once

#include <string>

#include "app/command_line.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"

namespace app::record {

// The opening lines of a recorded play, written before its scene is built: a comment
// saying what the file is, then what a replay needs to start where the window
// started: `launch` with the seed and the switches, the whole store (`prefs-clear`,
// then one `prefs-set` or `prefs-set-quoted` a key) and the wall clock (`clock set`).
// The window's recorder writes the rest (frontend/recording).
std::string recordingHeader(const AppOptions& options, const eng::SettingsStore& store, const eng::WallClock& clock);

}  // namespace app::record
