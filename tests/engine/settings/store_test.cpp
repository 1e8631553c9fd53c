/*
 * Tests eng::SettingsStore through its setters, typed getters, entries() and commit(). The
 * in-memory cases cover lookups, type mismatches and listing order, while the file cases close a
 * store and open the same path again to see what commit() left on disk. Where the file itself
 * matters, a RawDb serves as a second connection that plants rows, reads committed values or makes
 * an insert fail. The temporary folder and the log are declared before the store that uses them,
 * so both outlive it. Several tests end by counting logged errors, which catches trouble that the
 * returned values would not show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"

namespace {

using eng::SettingsStore;
using Entry = SettingsStore::Entry;
using Type = SettingsStore::ValueType;
using settings_test::RawDb;
using settings_test::TempDir;

// Keeps log lines off stderr and holds them for errors() and capturedContains(). Capture starts in
// the constructor, before a store can be opened with the log, so errors from opening count too.
struct QuietLog {
    QuietLog() {
        log.setEchoToStderr(false);
        log.startCapture();
    }
    size_t errors() const {
        size_t count = 0;
        for (const auto& line : log.captured()) count += line.level == eng::LogLevel::Error ? 1 : 0;
        return count;
    }
    eng::Log log;
};

TEST(SettingsStoreValues, TypedReadsDefaultsAndTypeMismatch) {
    QuietLog q;
    auto store = SettingsStore::openInMemory(q.log);
    store->setInt("level", 12);
    store->setInt("low", INT_MIN);
    store->setInt("high", INT_MAX);
    store->setFloat("volume", 0.75f);
    store->setString("name", "Ada");

    // Each default passed in this group differs from the stored value, so a getter that wrongly
    // fell back to it would fail the check.
    EXPECT_EQ(store->getInt("level", 7), 12);
    EXPECT_EQ(store->getInt("low"), INT_MIN);
    EXPECT_EQ(store->getInt("high"), INT_MAX);
    EXPECT_EQ(store->getFloat("volume", 9.0f), 0.75f);
    EXPECT_EQ(store->getString("name", "x"), "Ada");

    // Missing keys and keys holding another type both read as the default.
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getInt("missing", 7), 7);
    EXPECT_EQ(store->getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->getString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->getInt("name", 7), 7);
    // Numbers are not converted between types: volume holds 0.75, yet getInt gives the default 7
    // and not 0 or 1. In the same way the int 12 in level does not read as 12.0.
    EXPECT_EQ(store->getInt("volume", 7), 7);
    EXPECT_EQ(store->getFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(store->getString("level", "d"), "d");

    // A set of another type replaces the value.
    store->setString("level", "x");
    EXPECT_EQ(store->getInt("level", 7), 7);
    EXPECT_EQ(store->getString("level"), "x");

    EXPECT_TRUE(store->hasKey("volume"));
    store->deleteKey("volume");
    EXPECT_FALSE(store->hasKey("volume"));
    EXPECT_EQ(store->getFloat("volume", 3.0f), 3.0f);
    // A missing key or a type mismatch is an ordinary result, so none of the reads above may log
    // an error.
    EXPECT_EQ(q.errors(), 0u);
}

TEST(SettingsStoreValues, EntriesAreSortedWithShortestText) {
    QuietLog q;
    auto store = SettingsStore::openInMemory(q.log);
    store->setFloat("zoom", 50.0f);
    store->setFloat("third", 1.0f / 3.0f);
    store->setInt("b", -3);
    store->setFloat("alpha", 0.1f);
    store->setString("a b", "hello world");
    store->setString("Zed", "");
    store->setFloat("tiny", 1e-7f);

    // Keys sort by byte value: "Zed" comes first because capitals precede small letters, and "a b"
    // precedes "alpha" because a space is lower than an l. Float text is the shortest that still
    // reads back as the same float, so 0.1f is listed as 0.1 while one third needs eight digits.
    const std::vector<Entry> expected = {
        {"Zed", Type::String, ""},   {"a b", Type::String, "hello world"}, {"alpha", Type::Float, "0.1"},
        {"b", Type::Int, "-3"},      {"third", Type::Float, "0.33333334"}, {"tiny", Type::Float, "1e-07"},
        {"zoom", Type::Float, "50"},
    };
    const auto entries = store->entries();
    EXPECT_EQ(entries, expected);
    for (const auto& entry : entries) {
        if (entry.type == Type::Float) {
            // Compared exactly, with no tolerance: dropping the last digit of 0.33333334 would
            // already give a neighbouring float.
            EXPECT_EQ(std::strtof(entry.text.c_str(), nullptr), store->getFloat(entry.key)) << entry.key;
        }
    }
}

// Reads are answered from remembered lookups; every change of the key set must show
// in the very next read of the same key, through the same key text.
TEST(SettingsStoreValues, RepeatedReadsFollowEveryChange) {
    QuietLog q;
    auto store = SettingsStore::openInMemory(q.log);
    constexpr std::string_view kKey = "level";
    EXPECT_EQ(store->getInt(kKey, -1), -1);  // remembered as missing

    struct Step {
        const char* what;
        void (*change)(SettingsStore&);
        int expected;
    };
    // The steps build on each other, so their order matters. Reading as an int gives -1 both when
    // the key is gone and when it holds a float, and "another key added" expects the 6 left by the
    // step before it, since a new neighbour must not disturb a remembered lookup.
    const Step steps[] = {
        {"added", [](SettingsStore& s) { s.setInt("level", 3); }, 3},
        {"changed in place", [](SettingsStore& s) { s.setInt("level", 4); }, 4},
        {"turned into a float", [](SettingsStore& s) { s.setFloat("level", 4.0f); }, -1},
        {"an int again", [](SettingsStore& s) { s.setInt("level", 5); }, 5},
        {"deleted", [](SettingsStore& s) { s.deleteKey("level"); }, -1},
        {"added back", [](SettingsStore& s) { s.setInt("level", 6); }, 6},
        {"another key added", [](SettingsStore& s) { s.setInt("other", 1); }, 6},
        {"everything deleted", [](SettingsStore& s) { s.deleteAll(); }, -1},
        {"added after the wipe", [](SettingsStore& s) { s.setInt("level", 7); }, 7},
    };
    for (const Step& step : steps) {
        step.change(*store);
        EXPECT_EQ(store->getInt(kKey, -1), step.expected) << step.what;
    }
}

// A key read from a buffer that is then rewritten names another setting, whichever
// character changed and however long the key.
TEST(SettingsStoreValues, SameBufferWithNewTextReadsTheNewKey) {
    QuietLog q;
    auto store = SettingsStore::openInMemory(q.log);
    // The lengths sit on and around 4, 8 and 16, plus one well beyond. For each, the first, middle
    // and last characters are changed in turn; at length 40 those are 0, 20 and 39.
    for (size_t length : {1u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 40u}) {
        for (size_t changed : {size_t{0}, length / 2, length - 1}) {
            SCOPED_TRACE("length " + std::to_string(length) + ", character " + std::to_string(changed));
            std::string other(length, 'a');
            other[changed] = 'b';
            store->setInt(std::string(length, 'a'), 1);
            store->setInt(other, 2);
            std::vector<char> buffer(length, 'a');
            // The view keeps the same address and length while the bytes under it change, so a
            // lookup remembered by address alone would still answer 1 after the rewrite. The
            // buffer has no terminating zero, so the length must come from the view.
            const std::string_view key(buffer.data(), length);
            EXPECT_EQ(store->getInt(key), 1);
            buffer[changed] = 'b';
            EXPECT_EQ(store->getInt(key), 2);
            // No key with a c was stored, so the default must come back instead of either
            // remembered value.
            buffer[changed] = 'c';
            EXPECT_EQ(store->getInt(key, 9), 9);
            store->deleteAll();
        }
    }
}

TEST(SettingsStoreFile, ValuesAndDeletionsSurviveReopen) {
    TempDir dir;
    const auto file = dir / "settings.db";
    QuietLog q;
    // Keys that would break string-built SQL, plus awkward values.
    const std::vector<std::string> keys = {"plain",
                                           "it's",
                                           "semi;colon",
                                           "\"quoted\"",
                                           "'); DROP TABLE prefs; --",
                                           "?1",
                                           "ünïcødé",
                                           "",
                                           std::string("nul\0inside", 10)};
    {
        auto store = SettingsStore::openFile(file, q.log);
        // Building the value from the key puts the awkward characters, including the zero byte
        // inside the last key, through the value column as well as the key column.
        for (const auto& key : keys) store->setString(key, "value of " + key + "'\";");
        store->setInt("int.min", INT_MIN);
        store->setFloat("float.third", 1.0f / 3.0f);
        store->setFloat("float.negzero", -0.0f);
        store->setFloat("float.big", 3.0e38f);
        ASSERT_TRUE(store->commit());
    }
    std::vector<Entry> before;
    {
        auto store = SettingsStore::openFile(file, q.log);
        for (const auto& key : keys) EXPECT_EQ(store->getString(key), "value of " + key + "'\";") << key;
        EXPECT_EQ(store->getInt("int.min"), INT_MIN);
        EXPECT_EQ(store->getFloat("float.third"), 1.0f / 3.0f);
        // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived. The default
        // is positive, which makes a missing key fail here too.
        EXPECT_TRUE(std::signbit(store->getFloat("float.negzero", 1.0f)));
        EXPECT_EQ(store->getFloat("float.big"), 3.0e38f);
        // The nine listed keys and the four numeric ones make 13 entries.
        EXPECT_EQ(store->entries().size(), keys.size() + 4);

        store->deleteKey("it's");
        store->deleteKey("'); DROP TABLE prefs; --");
        // Changes the type as well as the value, so the row must be stored as an int where it was
        // a string.
        store->setInt("plain", 5);
        ASSERT_TRUE(store->commit());
        before = store->entries();
    }
    {
        auto store = SettingsStore::openFile(file, q.log);
        EXPECT_FALSE(store->hasKey("it's"));
        EXPECT_FALSE(store->hasKey("'); DROP TABLE prefs; --"));
        EXPECT_EQ(store->getInt("plain"), 5);
        EXPECT_EQ(store->entries(), before);

        // The wipe and the new key go into one commit, which must remove the old rows without
        // losing the key set after the wipe.
        store->deleteAll();
        store->setInt("after", 1);
        ASSERT_TRUE(store->commit());
    }
    auto store = SettingsStore::openFile(file, q.log);
    EXPECT_EQ(store->entries(), (std::vector<Entry>{{"after", Type::Int, "1"}}));
    EXPECT_EQ(q.errors(), 0u);
}

TEST(SettingsStoreFile, OpenCreatesOwnerOnlyFolder) {
    TempDir dir;
    const auto dataDir = dir / "share" / "mergefront";
    QuietLog q;
    {
        auto store = SettingsStore::open(dataDir, q.log);
        EXPECT_EQ(store->path(), dataDir / "settings.db");
        store->setInt("volume", 3);
        ASSERT_TRUE(store->commit());
    }
    // Neither share nor mergefront existed, so open() had to create both levels; the mode is
    // checked on the inner one, which must be exactly 0700.
    EXPECT_EQ(std::filesystem::status(dataDir).permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(SettingsStore::open(dataDir, q.log)->getInt("volume"), 3);
    EXPECT_EQ(q.errors(), 0u);
}

// Nine rows are planted by hand and three fit: type 1 reads as int, 2 as float and 3 as string.
// The other six fail on an unknown type, a type or value of the wrong kind, or range: 3000000000
// is above INT_MAX (2147483647) and 1e300 is above the largest float, about 3.4e38.
TEST(SettingsStoreFile, RowsThatDoNotFitTheirTypeAreSkipped) {
    TempDir dir;
    const auto file = dir / "settings.db";
    {
        RawDb raw(file);
        raw.exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES('good', 1, 5), ('name', 3, 'Ada'), ('ratio', 2, 2),"
            "('future', 9, 'x'), ('typed as text', 'one', 1), ('int as text', 1, 'five'),"
            "('too big', 1, 3000000000), ('float overflow', 2, 1e300), ('null string', 3, NULL)");
    }
    QuietLog q;
    auto store = SettingsStore::openFile(file, q.log);
    EXPECT_EQ(
        store->entries(),
        (std::vector<Entry>{{"good", Type::Int, "5"}, {"name", Type::String, "Ada"}, {"ratio", Type::Float, "2"}}));
    // One error for each skipped row, and the loop below requires each message to name its key in
    // single quotes.
    EXPECT_EQ(q.errors(), 6u);
    for (const char* key : {"future", "typed as text", "int as text", "too big", "float overflow", "null string"}) {
        EXPECT_TRUE(q.log.capturedContains(std::string("'") + key + "'", eng::LogLevel::Error)) << key;
    }
    // Skipped rows stay in the file for a build that understands them.
    store->setInt("good", 6);
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(RawDb(file).value("future"), "x");
}

TEST(SettingsStoreCommit, OtherConnectionSeesOnlyCommittedWrites) {
    TempDir dir;
    const auto file = dir / "settings.db";
    QuietLog q;
    auto store = SettingsStore::openFile(file, q.log);
    // value() prepares a SELECT on prefs, so opening the store must already have created that
    // table, before any commit.
    RawDb other(file);
    EXPECT_FALSE(store->dirty());

    store->setInt("a", 1);
    store->setString("b", "x");
    EXPECT_TRUE(store->dirty());
    // The pending write is invisible to the other connection, although the store already counts
    // itself dirty.
    EXPECT_EQ(other.value("a"), "<none>");
    ASSERT_TRUE(store->commit());
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(other.value("a"), "1");
    EXPECT_EQ(other.value("b"), "x");

    store->deleteKey("a");
    store->setInt("b", 2);
    EXPECT_EQ(other.value("a"), "1");
    EXPECT_EQ(other.value("b"), "x");
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(other.value("a"), "<none>");
    EXPECT_EQ(other.value("b"), "2");

    // Writing what is already held, or deleting what is absent, leaves nothing to commit.
    store->setInt("b", 2);
    store->deleteKey("a");
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(q.errors(), 0u);
}

TEST(SettingsStoreCommit, FailedCommitWritesNothingAndRetries) {
    TempDir dir;
    const auto file = dir / "settings.db";
    QuietLog q;
    auto store = SettingsStore::openFile(file, q.log);
    store->setInt("old", 1);
    ASSERT_TRUE(store->commit());

    // Another connection makes one insert fail halfway through the batch.
    RawDb other(file);
    // A trigger belongs to the database, not to the connection that made it, so it also fires for
    // the store's inserts.
    other.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'poison refused'); END");
    store->deleteKey("old");
    store->setInt("a", 1);
    store->setInt("poison", 2);
    store->setInt("z", 3);
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so commit()
    // has to roll back the rest itself. The checks below cover a deletion (old) and keys set
    // before and after the refused one (a and z).
    EXPECT_FALSE(store->commit());
    EXPECT_EQ(q.errors(), 1u);
    EXPECT_TRUE(q.log.capturedContains("poison refused", eng::LogLevel::Error));
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(other.value("old"), "1");
    EXPECT_EQ(other.value("a"), "<none>");
    EXPECT_EQ(other.value("z"), "<none>");

    other.exec("DROP TRIGGER refuse");
    // Nothing is set again before this second commit, so all four changes, the deletion included,
    // must come from what the store kept after the failure.
    ASSERT_TRUE(store->commit());
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(other.value("old"), "<none>");
    EXPECT_EQ(other.value("a"), "1");
    EXPECT_EQ(other.value("poison"), "2");
    EXPECT_EQ(other.value("z"), "3");
}

}  // namespace
