#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Makes a file or folder unwritable to this thread while it lives (or until restore()): its
// mode loses every write bit. Root's file access ignores modes, so when the tests run as root
// the thread also drops CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from its effective set
// meanwhile (capabilities are per thread; SQLite does its file work on the calling thread).
// works() says whether a write is really refused now.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) {
        struct stat info {};
        ::stat(path_.c_str(), &info);
        mode_ = info.st_mode & 07777;
        ::chmod(path_.c_str(), mode_ & ~static_cast<mode_t>(0222));
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        dropped_ = ::geteuid() == 0 && ::syscall(SYS_capget, &header_, saved_) == 0;
        if (dropped_) {
            __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
            reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
        }
    }
    ~Unwritable() { restore(); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool works() const {
        const bool folder = std::filesystem::is_directory(path_);
        const std::filesystem::path probe = folder ? path_ / "write-probe" : path_;
        const int fd = ::open(probe.c_str(), folder ? O_WRONLY | O_CREAT | O_EXCL : O_WRONLY, 0600);
        if (fd < 0) return true;
        ::close(fd);
        if (folder) ::unlink(probe.c_str());
        return false;
    }

    void restore() {
        if (restored_) return;
        restored_ = true;
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
        ::chmod(path_.c_str(), mode_);
    }

private:
    std::filesystem::path path_;
    mode_t mode_ = 0;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
    bool restored_ = false;
};

// Names of the folder's entries that are moved-aside copies of a damaged file.
inline std::vector<std::string> movedAside(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace settings_test
