#pragma once

#include <string>

#include "engine/settings/settings_store.h"

// A returning player past the first-run set-up and the tutorial, with a given
// saved board and wallet, and the first melee and archer levels reached.
inline void saveReturningPlayer(eng::SettingsStore& prefs, const std::string& board, const std::string& coins) {
    prefs.setInt("FirstGame", 1);
    prefs.setInt("Tutorial", 1);
    prefs.setString("mCoin", coins);
    prefs.setString("ListContainerPlayer", board);
    prefs.setString("ListUnlockedPlayerNear", "0");
    prefs.setString("ListUnlockedPlayerFar", "0");
}
