#pragma once

#include "engine/log/log.h"
#include "engine/settings/settings_value.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

// Reads every row of the prefs table. A row with an unknown type code, or whose value does not
// fit its type, is skipped with one error line naming its key and left in the file untouched.
SettingMap loadSettings(sqlite3* db, Log& log);

}  // namespace eng
