#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/settings/sqlite_handle.h"

namespace settings_test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("mf-settings") {}
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, independent connection to a settings file, as another process would see it.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        EXPECT_EQ(rc, SQLITE_OK) << file;
    }

    void exec(const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message != nullptr ? message : "") << " in " << sql;
        sqlite3_free(message);
    }

    // The first column of the first row as text, or "<none>" when there is no row.
    std::string text(const char* sql, std::string_view bind = {}) {
        eng::SqliteStmt stmt = eng::prepareStatement(db_.get(), sql);
        EXPECT_TRUE(stmt) << sqlite3_errmsg(db_.get());
        if (!stmt) return "<error>";
        if (sqlite3_bind_parameter_count(stmt.get()) > 0) {
            sqlite3_bind_text(stmt.get(), 1, bind.data(), static_cast<int>(bind.size()), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW) return eng::columnString(stmt.get(), 0);
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_.get());
        return "<none>";
    }

    // The stored value of one key as text, or "<none>".
    std::string value(std::string_view key) { return text("SELECT value FROM prefs WHERE key = ?1", key); }

private:
    eng::SqliteDb db_;
};

}  // namespace settings_test
