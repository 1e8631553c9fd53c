#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Owning handles for SQLite connections and prepared statements, so every exit
// path closes or finalizes them.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};

struct SqliteFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Prepares a statement meant to be kept and reused; null on failure (sqlite3_errmsg tells why).
SqliteStmt prepareStatement(sqlite3* db, std::string_view sql);

// A result column as text (embedded NUL bytes kept); empty for NULL.
std::string columnString(sqlite3_stmt* stmt, int column);

}  // namespace eng
