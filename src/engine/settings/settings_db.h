#pragma once

#include <filesystem>
#include <string>

#include "engine/log/log.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

struct SettingsFile {
    SqliteDb db;            // null when no usable file can be had
    bool readOnly = false;  // the file exists and reads, but cannot be opened for writing
};

// Opens the settings database at `file`, creating it if missing, and makes it ready for the store:
// WAL journal, synchronous=NORMAL, the prefs table present. A file that is not a readable database,
// fails the integrity check or holds a prefs table of another shape is moved aside and replaced by
// a fresh one, with one error line naming both paths. A good file that cannot be opened for
// writing (a read-only file or folder, a full disk) is opened for reading only, after one error
// line. The db is null (after one error line) when no usable file can be had at that path.
SettingsFile openSettingsFile(const std::filesystem::path& file, Log& log);

// Opens a settings file for writing again, without logging or moving anything aside; null, and
// SQLite's reason in `reason`, when it still cannot be.
SqliteDb reopenSettingsForWriting(const std::filesystem::path& file, std::string& reason);

// A private in-memory database with the same table; null only when SQLite cannot allocate it.
SqliteDb openSettingsMemory();

}  // namespace eng
