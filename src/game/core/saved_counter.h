#pragma once

#include <limits>

#include "engine/settings/settings_store.h"

namespace game {

// One more, stopping at the int limit instead of overflowing.
inline int nextCount(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

// Adds one to a saved counter and returns the new value.
inline int incrementSaved(eng::SettingsStore& prefs, const char* key, int def = 0) {
    const int value = nextCount(prefs.getInt(key, def));
    prefs.setInt(key, value);
    return value;
}

}  // namespace game
