#pragma once

#include <ostream>

#include "app/command_line.h"
#include "engine/settings/settings_store.h"

namespace app {

// Carries out `prefs list|get|set` on the store; returns the exit code.
// list: "KEY TYPE VALUE" lines sorted by key. get: the value text alone, or exit 1
// with one error line when the key is missing or the settings file cannot be opened.
// set: stores and commits the value.
int runPrefs(const PrefsRequest& request, eng::SettingsStore& store, std::ostream& out, std::ostream& err);

}  // namespace app
