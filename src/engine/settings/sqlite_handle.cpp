/*
 * Implements the deleters of the owning SQLite handles and the helpers that prepare statements and
 * read text columns.
 */
#include "engine/settings/sqlite_handle.h"

#include <sqlite3.h>

namespace eng {

// The v2 call accepts statements that are still alive and delays the real close until they are
// finalized.
void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqliteStmt prepareStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return SqliteStmt(stmt);
}

std::string columnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its size.
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

}  // namespace eng
