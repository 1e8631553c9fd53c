#pragma once

#include <filesystem>

#include "engine/log/log.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

// Opens the settings database at `file`, creating it if missing, and makes it ready for the store:
// WAL journal, synchronous=NORMAL, the prefs table present. A file that is not a readable database,
// fails the integrity check or holds a prefs table of another shape is moved aside and replaced by
// a fresh one, with one error line naming both paths. Returns null (after one error line) when no
// usable file can be had at that path.
SqliteDb openSettingsFile(const std::filesystem::path& file, Log& log);

// A private in-memory database with the same table; null only when SQLite cannot allocate it.
SqliteDb openSettingsMemory();

}  // namespace eng
