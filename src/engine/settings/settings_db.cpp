/*
 * Opens the settings database and decides what to do when that does not work. openChecked takes
 * one connection through the integrity check, the table check and the setup, and stops at the
 * first step that is not Ok. openSettingsFile acts on the resulting status: Damaged leads to
 * moving the file aside and starting with a new one, Failed to an attempt at reading only. The
 * checks come before the setup so that nothing is set up in a file that is about to be moved.
 */
#include "engine/settings/settings_db.h"

#include <cctype>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/settings/aside_file.h"

namespace eng {
namespace {

// Damaged means the content is at fault and the file may be moved aside; Failed means it could not
// be opened or used, and the file stays where it is.
enum class OpenStatus { Ok, Damaged, Failed };

struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    SqliteDb db;
    std::string reason;
};

OpenResult failure(sqlite3* db, int rc) {
    OpenResult result;
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    result.status = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenStatus::Damaged : OpenStatus::Failed;
    // The handle is null when SQLite could not allocate one, so the text then comes from the code
    // alone. The message is copied here because its buffer belongs to the connection, which the
    // caller closes on failure.
    result.reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return result;
}

OpenResult damaged(std::string reason) {
    OpenResult result;
    result.status = OpenStatus::Damaged;
    result.reason = std::move(reason);
    return result;
}

// PRAGMA integrity_check must answer exactly "ok"; otherwise its first complaint is the reason.
OpenResult checkIntegrity(sqlite3* db) {
    SqliteStmt stmt = prepareStatement(db, "PRAGMA integrity_check");
    if (!stmt) return failure(db, sqlite3_errcode(db));
    const int rc = sqlite3_step(stmt.get());
    // A healthy database answers with a row too, so getting no row is an error and not a pass.
    if (rc != SQLITE_ROW) return failure(db, rc);
    const std::string verdict = columnString(stmt.get(), 0);
    if (verdict != "ok") return damaged("integrity check: " + verdict);
    return OpenResult{OpenStatus::Ok, nullptr, {}};
}

bool sameWord(const std::string& a, std::string_view b) {
    return sqlite3_stricmp(a.c_str(), std::string(b).c_str()) == 0;
}

// An existing prefs table must be exactly prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value).
OpenResult checkShape(sqlite3* db) {
    SqliteStmt kind = prepareStatement(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'");
    if (!kind) return failure(db, sqlite3_errcode(db));
    int rc = sqlite3_step(kind.get());
    // No prefs entry at all is fine: a new or empty file passes here and configure creates the
    // table.
    if (rc == SQLITE_DONE) return OpenResult{OpenStatus::Ok, nullptr, {}};
    if (rc != SQLITE_ROW) return failure(db, rc);
    if (columnString(kind.get(), 0) != "table") return damaged("prefs is not a table");

    SqliteStmt columns = prepareStatement(db, "PRAGMA table_info(prefs)");
    if (!columns) return failure(db, sqlite3_errcode(db));
    struct Expected {
        std::string_view name;
        std::string_view type;  // empty: any declared type
        bool notNull;
        bool primaryKey;
    };
    static constexpr Expected kExpected[] = {
        {"key", "TEXT", false, true}, {"type", "INTEGER", true, false}, {"value", "", false, false}};
    size_t count = 0;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // A fourth row arrives with count at 3, so this stops before kExpected is read past its
        // end.
        if (count == std::size(kExpected)) return damaged("prefs has extra columns");
        const Expected& want = kExpected[count++];
        // In table_info, column 1 is the name, 2 the declared type, 3 the NOT NULL flag and 5 the
        // primary key position. NOT NULL is checked one way only: a column that has it without
        // needing it still passes.
        const bool matches = sameWord(columnString(columns.get(), 1), want.name) &&
                             (want.type.empty() || sameWord(columnString(columns.get(), 2), want.type)) &&
                             (!want.notNull || sqlite3_column_int(columns.get(), 3) != 0) &&
                             (sqlite3_column_int(columns.get(), 5) != 0) == want.primaryKey;
        if (!matches)
            return damaged("prefs column " + std::to_string(count) + " is not '" + std::string(want.name) + "'");
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    if (count != std::size(kExpected)) return damaged("prefs has missing columns");
    return OpenResult{OpenStatus::Ok, nullptr, {}};
}

// IF NOT EXISTS leaves an existing table untouched whatever its columns, so this relies on
// checkShape having accepted it first.
OpenResult configure(sqlite3* db) {
    // WAL with synchronous=NORMAL: a commit costs no fsync, and a killed process keeps every
    // committed transaction (only a power cut can lose the last few).
    static constexpr const char* kSetup =
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    const int rc = sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    return OpenResult{OpenStatus::Ok, nullptr, {}};
}

enum class Access { Write, Read, Immutable };

// A file URI for `file` (absolute), its bytes outside the unreserved set percent-escaped.
std::string immutableUri(const std::string& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned bytes keep isalnum defined and the kHex index within 0 to 15 for non-ASCII names.
    for (const unsigned char c : file) {
        // Slashes stay as path separators, while '?', '#' and '%' must be escaped or SQLite would
        // read them as URI syntax. A space, 0x20, becomes "%20".
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

OpenResult openChecked(const std::string& name, Access access = Access::Write) {
    sqlite3* raw = nullptr;
    int rc = SQLITE_OK;
    if (access == Access::Write) {
        rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (access == Access::Read) {
        rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(immutableUri(name).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    // Ownership is taken before rc is looked at, because SQLite usually hands back a handle even
    // when opening fails, and it must still be closed.
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return failure(raw, rc);
    // SQLite quietly opens a file it may not write for reading only.
    if (access == Access::Write && sqlite3_db_readonly(raw, "main") == 1)
        return OpenResult{OpenStatus::Failed, nullptr, "the file is read-only"};
    // While checking, closing must not fold a -wal file into a file that may be moved aside.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A read-only connection only checks: setting up the journal and the table would write.
    for (auto step : {checkIntegrity, checkShape, configure}) {
        if (access != Access::Write && step == configure) continue;
        OpenResult result = step(raw);
        if (result.status != OpenStatus::Ok) return result;
    }
    // Reached only when the steps have passed, so a rejected connection closes with the flag still
    // set and an accepted one gets the normal checkpoint on close back.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    OpenResult result;
    result.status = OpenStatus::Ok;
    result.db = std::move(db);
    return result;
}

// The file opened for reading only: plainly, or, when SQLite cannot make the WAL's shared-memory
// file beside it (a read-only folder), as an immutable file.
OpenResult openForReading(const std::filesystem::path& file) {
    std::error_code ec;
    // Without this a missing file would give a vaguer SQLite message.
    if (!std::filesystem::is_regular_file(file, ec)) return OpenResult{OpenStatus::Failed, nullptr, "no such file"};
    OpenResult plain = openChecked(file.string(), Access::Read);
    // Ok and Damaged are both final answers about the content; only Failed is worth another try as
    // immutable.
    if (plain.status != OpenStatus::Failed) return plain;
    OpenResult immutable = openChecked(file.string(), Access::Immutable);
    // If both attempts fail, the plain one's reason is the one passed on.
    if (immutable.status == OpenStatus::Failed) return plain;
    return immutable;
}

}  // namespace

SettingsFile openSettingsFile(const std::filesystem::path& file, Log& log) {
    const std::string name = file.string();
    OpenResult first = openChecked(name);
    if (first.status == OpenStatus::Ok) return SettingsFile{std::move(first.db), false};
    if (first.status == OpenStatus::Failed) {
        // A file that cannot be written may still be read: the player keeps seeing their progress.
        OpenResult reading = openForReading(file);
        if (reading.status == OpenStatus::Ok) {
            log.error("settings: cannot open " + name + " for writing (" + first.reason +
                      "); reading it only, changes are kept until it can be written");
            return SettingsFile{std::move(reading.db), true};
        }
        if (reading.status == OpenStatus::Failed) {
            log.error("settings: cannot open " + name + " (" + first.reason + "); settings will not be saved");
            return {};
        }
        // The read-only attempt got far enough to find damage, so its reason replaces the first
        // one and the file is handled as damaged below.
        first = std::move(reading);
    }
    // No connection from the attempts above is open any more: openChecked hands out its handle
    // only with Ok, and otherwise closes it on return.
    const AsideResult aside = moveAside(file);
    if (!aside.ok) {
        log.error("settings: " + name + " is damaged (" + first.reason + ") and " + aside.error +
                  "; settings will not be saved");
        return {};
    }
    // The old name is vacant after the move, so this creates an empty database and runs the same
    // steps on it.
    OpenResult fresh = openChecked(name);
    if (fresh.status != OpenStatus::Ok) {
        log.error("settings: " + name + " was damaged (" + first.reason + ") and moved to " + aside.movedTo.string() +
                  ", but a new file cannot be made (" + fresh.reason + "); settings will not be saved");
        return {};
    }
    log.error("settings: " + name + " was damaged (" + first.reason + "); moved it to " + aside.movedTo.string() +
              " and started with empty settings");
    return SettingsFile{std::move(fresh.db), false};
}

// Damage found here is reported through reason like other failures, and reason is left as it was
// on success.
SqliteDb reopenSettingsForWriting(const std::filesystem::path& file, std::string& reason) {
    OpenResult result = openChecked(file.string());
    if (result.status == OpenStatus::Ok) return std::move(result.db);
    reason = result.reason;
    return nullptr;
}

// An in-memory database goes through the same steps; SQLite keeps its own journal mode there and
// does not treat the WAL request as an error.
SqliteDb openSettingsMemory() {
    OpenResult result = openChecked(":memory:");
    return result.status == OpenStatus::Ok ? std::move(result.db) : nullptr;
}

}  // namespace eng
