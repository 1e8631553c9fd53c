/*
 * Keeps typed values in a sorted map for reading and copies changes to an SQLite table in batches.
 * Setters and deletes alter the map first and then note the touched key in changed_, or the wipe
 * in cleared_; commit() replays those notes in one transaction, taking each key's final value from
 * the map. Reads go through a small lookup cache that a version counter invalidates whenever keys
 * come or go. A failed save keeps the notes, so the next commit repeats the whole batch, after
 * first reopening the file if it was read-only.
 */
#include "engine/settings/settings_store.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/same_text.h"
#include "engine/settings/settings_db.h"
#include "engine/settings/settings_load.h"

namespace eng {

static_assert(sizeof(int) == sizeof(std::int32_t), "settings store ints as 32-bit");

namespace {

// Floats compare by bits, so 0 and -0 differ and a NaN never equals itself.
bool sameValue(const SettingValue& a, const SettingValue& b) {
    if (a.index() != b.index()) return false;
    // The variant's own == would call 0.0f and -0.0f equal and set() would drop that change; their
    // bits, 0x00000000 and 0x80000000, differ.
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must stay alive and
// unmoved until run() has stepped the statement and cleared its bindings.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* stmt, int index, const SettingValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(stmt, index, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // A double represents each float exactly, so widening loses nothing.
        sqlite3_bind_double(stmt, index, static_cast<double>(*f));
    } else {
        bindText(stmt, index, std::get<std::string>(value));
    }
}

}  // namespace

SettingsStore::SettingsStore(SqliteDb db, std::filesystem::path path, bool readOnly, Log& log)
    : log_(log), path_(std::move(path)), db_(std::move(db)), readOnly_(readOnly), savingFails_(readOnly) {
    if (!db_) return;  // only when SQLite could not allocate even a memory database
    values_ = loadSettings(db_.get(), log_);
    keysChanged();
    // Opening logged why the file is read-only: that counts as the first failure line.
    if (readOnly_) {
        // loggedAt_ stays 0, so a failed commit at 10 s is only counted (10 - 0 < 60), not logged.
        logged_ = true;
    } else {
        // A read-only store skips this; reopenForWriting() prepares the statements once it has a
        // writable connection.
        prepareStatements();
    }
}

// Members are destroyed in reverse order of declaration, so the statements are finalized before
// db_ closes.
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& dataDir, Log& log) {
    std::error_code ec;
    // create_directories returns true only when it made the folder, so one that already existed
    // keeps its permissions. An error from either call ends up in ec and is handled below.
    if (std::filesystem::create_directories(dataDir, ec)) {
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
    }
    if (ec) {
        log.error("settings: cannot create folder " + dataDir.string() + " (" + ec.message() +
                  "); settings will not be saved");
        return fallback(log);
    }
    return openFile(dataDir / "settings.db", log);
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file, Log& log) {
    // An absolute name can never be taken for an SQLite URI or ":memory:".
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    SettingsFile opened = openSettingsFile(absolute, log);
    if (!opened.db) return fallback(log);
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(opened.db), absolute, opened.readOnly, log));
    log.info("settings: " + std::to_string(store->values_.size()) + " values from " + absolute.string() +
             (opened.readOnly ? " (read-only)" : ""));
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory(Log& log) {
    SqliteDb db = openSettingsMemory();
    assert(db && "SQLite cannot open an in-memory database");
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(db), {}, false, log));
}

std::unique_ptr<SettingsStore> SettingsStore::fallback(Log& log) {
    auto store = openInMemory(log);
    // Commits into the memory database can succeed and reset savingFails_; this flag keeps
    // savingFails() true regardless.
    store->nowhere_ = true;
    return store;
}

// Runs again after a reopen: each assignment finalizes the previous statement. A failed prepare
// leaves a null handle, which writeChanges() checks for before it begins.
void SettingsStore::prepareStatements() {
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock at once, so a lock conflict shows up before any row has been
    // touched.
    begin_ = prepareStatement(db, "BEGIN IMMEDIATE");
    end_ = prepareStatement(db, "COMMIT");
    rollback_ = prepareStatement(db, "ROLLBACK");
    upsert_ = prepareStatement(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    erase_ = prepareStatement(db, "DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = prepareStatement(db, "DELETE FROM prefs");
}

const SettingValue* SettingsStore::find(std::string_view key) const {
    // The address only picks the slot: 0x1048 >> 3 is 521, and 521 % 8 gives slot 1. The text
    // comparison decides the hit, so a buffer reused for another key cannot return the wrong
    // entry.
    const LookupSlot& slot = lookups_[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3) % kLookupSlots];
    if (slot.version == keysVersion_ && sameText(slot.key, key)) return slot.value;
    return findAndRemember(key);
}

const SettingValue* SettingsStore::findAndRemember(std::string_view key) const {
    LookupSlot& slot = lookups_[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3) % kLookupSlots];
    const auto it = values_.find(key);
    slot.key.assign(key);
    // Null is remembered as well, so repeated reads of a missing key skip the map search until a
    // key is added or removed.
    slot.value = it != values_.end() ? &it->second : nullptr;
    slot.version = keysVersion_;
    return slot.value;
}

int SettingsStore::getInt(std::string_view key, int def) const {
    const SettingValue* value = find(key);
    // get_if gives null for another type and nothing is converted: a key set to the float 2 reads
    // as the default here.
    const auto* i = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    return i != nullptr ? *i : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    const SettingValue* value = find(key);
    const auto* f = value != nullptr ? std::get_if<float>(value) : nullptr;
    return f != nullptr ? *f : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    const SettingValue* value = find(key);
    const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return s != nullptr ? *s : std::string(def);
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, SettingValue(std::int32_t{value})); }

void SettingsStore::setFloat(std::string_view key, float value) {
    // SQLite stores a bound NaN as NULL, so the row would no longer hold a float.
    assert(!std::isnan(value) && "a NaN setting cannot be saved");
    set(key, SettingValue(value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, SettingValue(std::string(value)));
}

void SettingsStore::set(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Setting an equal value leaves the store clean, so a caller may set the same value every
        // frame without causing a commit.
        if (sameValue(it->second, value)) return;
        // The map entry stays at its address, so cached lookups see the new value and no version
        // change is needed.
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
        // Without this, a slot that remembered the key as missing would go on saying so.
        keysChanged();
    }
    // A set holds each key once: ten changes to one key between commits become one row write.
    changed_.emplace(key);
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A slot may still point at the entry just erased; the new version stops find() from using it.
    keysChanged();
    changed_.emplace(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    keysChanged();
    // Wiping the table covers all earlier per-key changes. Keys set after this are noted afresh
    // and written after the wipe.
    changed_.clear();
    cleared_ = true;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::vector<Entry> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_) list.push_back(Entry{key, valueTypeOf(value), valueText(value)});
    return list;
}

bool SettingsStore::run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // Only SQLITE_DONE counts as success, as none of these statements returns rows. The message is
    // copied before later calls on the connection can replace it.
    if (rc != SQLITE_DONE) failure_ = sqlite3_errmsg(db_.get());
    // The file became read-only under an open connection: the next try opens it again.
    if ((rc & 0xff) == SQLITE_READONLY) readOnly_ = true;
    sqlite3_reset(stmt);
    // Drops the pointers bindText() handed over before their strings can change or go away.
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

// Any early return after BEGIN leaves the transaction open; commit() rolls it back.
bool SettingsStore::writeChanges() {
    if (!db_ || !begin_ || !end_ || !upsert_ || !erase_ || !eraseAll_) {
        failure_ = std::string("statements not prepared: ") + sqlite3_errmsg(db_.get());
        return false;
    }
    if (!run(begin_.get())) return false;
    // Must come before the loop: after deleteAll() and setInt("a", 1), the table is emptied first
    // and then "a" is inserted. The other order would lose "a".
    if (cleared_ && !run(eraseAll_.get())) return false;
    for (const std::string& key : changed_) {
        const SettingValue* value = find(key);
        if (value != nullptr) {
            bindText(upsert_.get(), 1, key);
            sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(valueTypeOf(*value)));
            bindValue(upsert_.get(), 3, *value);
            if (!run(upsert_.get())) return false;
        } else {
            // A noted key that is no longer in the map was deleted. If it never reached the file,
            // the DELETE matches no row and still succeeds.
            bindText(erase_.get(), 1, key);
            if (!run(erase_.get())) return false;
        }
    }
    return run(end_.get());
}

// The values in memory came from this file and only this process writes it (the data folder's
// lock), so a connection that can write takes over with nothing to reload.
bool SettingsStore::reopenForWriting() {
    std::string reason;
    SqliteDb db = reopenSettingsForWriting(path_, reason);
    if (!db) {
        failure_ = "cannot open it for writing: " + reason;
        return false;
    }
    // Statements of the old connection may still exist here. sqlite3_close_v2 allows that and
    // finishes closing once prepareStatements() has replaced the last of them.
    db_ = std::move(db);
    readOnly_ = false;
    prepareStatements();
    return true;
}

void SettingsStore::noteFailure(const std::string& message) {
    savingFails_ = true;
    // Successive failures wait 0.5, 1, 2, 4, 8 and then 16 seconds each.
    retryDelay_ = retryDelay_ == 0.0 ? kFirstRetry : std::min(retryDelay_ * 2.0, kLongestRetry);
    nextTry_ = now_ + retryDelay_;
    if (logged_ && now_ - loggedAt_ < kLogInterval) {
        ++unlogged_;
        return;
    }
    const std::string more =
        unlogged_ > 0 ? " (" + std::to_string(unlogged_) + " more failed tries since the last line)" : "";
    log_.error(message + more);
    logged_ = true;
    loggedAt_ = now_;
    unlogged_ = 0;
}

// An open transaction left behind would make the next BEGIN fail, hence the rollback on the
// failure path. It runs only when SQLite has left autocommit mode, since ROLLBACK without a
// transaction is itself an error.
bool SettingsStore::commit() {
    if (!dirty()) return true;
    if ((readOnly_ && !reopenForWriting()) || !writeChanges()) {
        const std::string where = path_.empty() ? std::string("memory") : path_.string();
        // A failed COMMIT may leave the transaction open; some errors have already rolled it back.
        if (db_ && sqlite3_get_autocommit(db_.get()) == 0 && rollback_) run(rollback_.get());
        noteFailure("settings: saving to " + where + " failed (" + failure_ + "); the changes stay pending");
        return false;
    }
    // Cleared only once COMMIT has succeeded. Until then the batch can be repeated, since
    // replacing or deleting a row twice ends in the same state.
    changed_.clear();
    cleared_ = false;
    if (savingFails_) log_.info("settings: saving to " + path_.string() + " works again");
    savingFails_ = false;
    // The next failure starts again from kFirstRetry.
    retryDelay_ = 0.0;
    return true;
}

}  // namespace eng
