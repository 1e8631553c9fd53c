/*
 * Damages a settings database in several ways and checks that opening it moves the old file aside
 * unchanged, logs one error and gives an empty, working store. Each maker function prepares one
 * kind of damage, and the parameterized test puts all of them through the same open, write and
 * reopen sequence. A separate test damages the same path repeatedly to show that earlier moved
 * files survive. Files are compared byte by byte, so the originals are read before the store is
 * opened.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"

namespace {

using eng::SettingsStore;
using settings_test::RawDb;
using settings_test::readBytes;
using settings_test::TempDir;
using settings_test::writeBytes;

// Repeatable filler: byte 0 is the seed, byte 1 the seed plus 31, and the sequence repeats every
// 251 bytes. Different seeds give different contents, which lets a test tell the files apart.
std::string pattern(size_t size, char seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + static_cast<char>(i * 31 % 251));
    return bytes;
}

// Each maker leaves a damaged settings file at `file`.
void makeGarbage(const std::filesystem::path& file) {
    writeBytes(file, pattern(8192, 'g'));
    writeBytes(file.string() + "-wal", pattern(1000, 'w'));
    writeBytes(file.string() + "-shm", pattern(1000, 's'));
}

void makeTruncated(const std::filesystem::path& file) {
    {
        // The inner scope destroys the store before the file is read, so the copy that gets cut is
        // what remains after closing.
        eng::Log log;
        log.setEchoToStderr(false);
        auto store = SettingsStore::openFile(file, log);
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(store->commit());
    }
    const std::string whole = readBytes(file);
    // The values alone come to 2000 * 100 = 200000 bytes, so a smaller file would mean that the
    // data had not reached the main file and halving it would prove little.
    ASSERT_GT(whole.size(), 100000u);
    writeBytes(file, whole.substr(0, whole.size() / 2));
}

// Readable, but an index no longer matches its table.
void makeBadIndex(const std::filesystem::path& file) {
    RawDb raw(file);
    // The index was built from column a and holds 1 and 3, but its rewritten definition names
    // column b, whose values are 2 and 4. The prefs table itself is left intact, so the damage
    // lies outside the table that holds the settings.
    raw.exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE TABLE t(a, b); CREATE INDEX i ON t(a); INSERT INTO t VALUES (1, 2), (3, 4);"
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX i ON t(b)' WHERE name = 'i';");
}

void makeWrongShape(const std::filesystem::path& file) {
    RawDb raw(file);
    // The database is sound, but its prefs table has no key, type or value column.
    raw.exec("CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES ('volume', 0.5)");
}

// The name also becomes part of the test's name, so it must keep to characters GoogleTest accepts
// there.
struct DamageCase {
    const char* name;
    void (*make)(const std::filesystem::path&);
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// "settings.db.corrupt-YYYYMMDD-HHMMSS", optionally with "-N"; '9' in the shape stands for a digit.
bool isAsideName(const std::string& name) {
    const std::string shape = "settings.db.corrupt-99999999-999999";
    if (name.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values, which file names
        // can contain.
        if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
    }
    const std::string counter = name.substr(shape.size());
    if (counter.empty()) return true;
    // Accepts "-2" but rejects a bare "-" and also "-wal" or "-shm", which keeps side files out of
    // the count.
    return counter.size() >= 2 && counter[0] == '-' && counter.find_first_not_of("0123456789", 1) == std::string::npos;
}

// The main files moved aside in `dir` (their side files excluded).
std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (isAsideName(entry.path().filename().string())) found.push_back(entry.path());
    }
    return found;
}

class SettingsStoreDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(SettingsStoreDamage, FileIsMovedAsideAndStoreStartsEmpty) {
    TempDir dir;
    const auto file = dir / "settings.db";
    GetParam().make(file);
    const std::string original = readBytes(file);
    const std::string originalWal = readBytes(file.string() + "-wal");

    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    {
        auto store = SettingsStore::openFile(file, log);
        EXPECT_EQ(store->path(), file);
        EXPECT_TRUE(store->entries().empty());

        const auto aside = asideFiles(dir.path());
        // Must be an ASSERT, since aside[0] is used from here on.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), original);
        if (!originalWal.empty()) {
            EXPECT_EQ(readBytes(aside[0].string() + "-wal"), originalWal);
        }
        // A stale log left under the live name would fail here. Where the original had no log,
        // this needs the new store to have written one.
        EXPECT_NE(readBytes(file.string() + "-wal"), originalWal);

        const auto lines = log.captured();
        ASSERT_EQ(log.errorCount(), 1u);
        for (const auto& line : lines) {
            if (line.level != eng::LogLevel::Error) continue;
            EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;
        }

        store->setInt("after", 4);
        ASSERT_TRUE(store->commit());
    }
    // The first store is closed by now. An error count still at 1 shows that the replacement file
    // opens without being moved aside in turn.
    auto reopened = SettingsStore::openFile(file, log);
    EXPECT_EQ(reopened->getInt("after"), 4);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(asideFiles(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, SettingsStoreDamage,
                         testing::Values(DamageCase{"Garbage", makeGarbage}, DamageCase{"Truncated", makeTruncated},
                                         DamageCase{"BadIndex", makeBadIndex},
                                         DamageCase{"WrongShape", makeWrongShape}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(SettingsStoreDamageRepeat, EarlierAsideFileIsNeverOverwritten) {
    TempDir dir;
    const auto file = dir / "settings.db";
    eng::Log log;
    log.setEchoToStderr(false);
    const std::set<std::string> damaged = {pattern(4096, 'a'), pattern(4096, 'b'), pattern(4096, 'c')};
    for (const auto& bytes : damaged) {
        writeBytes(file, bytes);
        // The returned store is dropped at once, so it is closed before the next round overwrites
        // the file. Rounds this quick can share a timestamp, which is where the "-N" suffix comes
        // in.
        SettingsStore::openFile(file, log);
    }
    std::set<std::string> kept;
    for (const auto& path : asideFiles(dir.path())) kept.insert(readBytes(path));
    // Comparing sets of contents ignores names and directory order; a lost or overwritten file
    // would leave one pattern out.
    EXPECT_EQ(kept, damaged);
    EXPECT_EQ(log.errorCount(), damaged.size());
}

}  // namespace
