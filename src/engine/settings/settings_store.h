#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/settings/settings_value.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

// The player's settings: ints, floats and strings by key, held in memory and saved to SQLite.
// Reads never touch the disk. Writes change memory at once and mark the store dirty; commit()
// saves everything changed since the last commit in one transaction, and costs nothing when clean.
// Nothing is saved implicitly: changes not committed before destruction are lost.
// Use from one thread (the game thread).
class SettingsStore {
public:
    using ValueType = eng::ValueType;

    struct Entry {
        std::string key;
        ValueType type;
        std::string text;  // the value as valueText() prints it
        bool operator==(const Entry&) const = default;
    };

    // Opens <dataDir>/settings.db, creating dataDir (mode 0700) and the file when missing.
    // A damaged file is moved aside and replaced by an empty one (one error line). A file that
    // reads but cannot be written is read (one error line); its changes stay pending and each
    // commit tries to open it for writing again. When no usable file can be had the store still
    // works, in memory only, after one error line. Never null.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& dataDir, Log& log);
    // The same for a given file; its folder must exist.
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file, Log& log);
    // A store that saves nowhere, for tests and as the fallback above.
    static std::unique_ptr<SettingsStore> openInMemory(Log& log);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A missing key, or one holding another type, reads as the default.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    // Replaces any value under the key, whatever its type. NaN floats are not allowed.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every value, sorted by key.
    std::vector<Entry> entries() const;

    // True when something changed since the last successful commit.
    bool dirty() const { return cleared_ || !changed_.empty(); }
    // Saves the changes in one transaction. On failure keeps the changes pending (the next commit
    // retries) and returns false; the first failure logs one error line, later ones at most one
    // a minute (the time is the last one commitFrame was given).
    bool commit();
    // The end of a frame, at `now` seconds of real time: commits when dirty, except that after a
    // failure the next try waits kFirstRetry seconds, doubling up to kLongestRetry.
    void commitFrame(double now) {
        now_ = now;
        if (dirty() && (!savingFails_ || now >= nextTry_)) commit();
    }
    // True while the player's progress is not being saved: from a failed commit until one
    // succeeds, from opening a file for reading only until a commit to it succeeds, and always
    // when no file could be had.
    bool savingFails() const { return savingFails_ || nowhere_; }
    // True while the file is open for reading only.
    bool readOnly() const { return readOnly_; }

    static constexpr double kFirstRetry = 0.5;
    static constexpr double kLongestRetry = 16.0;
    static constexpr double kLogInterval = 60.0;

    // The file behind the store; empty when it lives in memory only.
    const std::filesystem::path& path() const { return path_; }

private:
    SettingsStore(SqliteDb db, std::filesystem::path path, bool readOnly, Log& log);

    static std::unique_ptr<SettingsStore> fallback(Log& log);
    void prepareStatements();
    void set(std::string_view key, SettingValue value);
    const SettingValue* find(std::string_view key) const;
    const SettingValue* findAndRemember(std::string_view key) const;
    void keysChanged() { ++keysVersion_; }
    bool writeChanges();
    bool reopenForWriting();
    void noteFailure(const std::string& message);
    bool run(sqlite3_stmt* stmt);

    Log& log_;
    std::filesystem::path path_;
    SqliteDb db_;
    SqliteStmt begin_;
    SqliteStmt end_;
    SqliteStmt rollback_;
    SqliteStmt upsert_;
    SqliteStmt erase_;
    SqliteStmt eraseAll_;
    SettingMap values_;
    std::set<std::string, std::less<>> changed_;  // keys set or deleted since the last commit
    bool cleared_ = false;                        // deleteAll() since the last commit
    std::string failure_;                         // SQLite's message for the last failed step
    bool readOnly_ = false;                       // the file is open for reading only
    bool nowhere_ = false;                        // no file could be had: saved in memory only
    bool savingFails_ = false;                    // the last commit failed, or the file is read-only
    double now_ = 0.0;                            // real time of the last commitFrame
    double nextTry_ = 0.0;                        // when commitFrame tries again after a failure
    double retryDelay_ = 0.0;                     // the wait after the last failure
    bool logged_ = false;                         // a failure line was logged, at loggedAt_
    double loggedAt_ = 0.0;
    int unlogged_ = 0;  // failures since the last failure line

    // The game reads the same few keys every frame. A lookup remembers its answer (the
    // map entry, or none) in a slot picked by the key's address; a slot answers only for
    // the same key text and while no key was added or removed since (keysVersion_).
    // Entries of a std::map stay put while others come and go, so a remembered entry
    // always holds the key's current value.
    struct LookupSlot {
        std::string key;
        const SettingValue* value = nullptr;
        std::uint64_t version = 0;  // 0: empty
    };
    static constexpr std::size_t kLookupSlots = 8;
    mutable std::array<LookupSlot, kLookupSlots> lookups_;
    std::uint64_t keysVersion_ = 1;
};

}  // namespace eng
