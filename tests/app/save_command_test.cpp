/*
 * Exports, imports and resets a saved game through the real program and compares the settings and
 * the file names before and after. The fixture keeps two folders: data is the one the program
 * works on, and elsewhere holds the backup files, so they do not show up among the names that
 * files() collects. An export writes the settings as JSON with a version and a checksum. A reset
 * or import keeps a copy of the store it replaces, while a refused import leaves the folder as it
 * was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/app_test_support.h"

namespace {

namespace fs = std::filesystem;
using app_test::runBinary;
using app_test::RunResult;

// A data folder with a store the game itself wrote, by playing one scenario script.
class SaveCommandTest : public ::testing::Test {
protected:
    RunResult in(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return runBinary(args);
    }

    void play(const std::string& scenario) {
        // An ASSERT ends just the function it stands in and needs that function to return void, so
        // a failed play is recorded and the calling test goes on.
        const RunResult run = in({"--script", std::string(MF_TEST_SCENARIOS_DIR) + "/" + scenario});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    std::string prefsList() {
        const RunResult list = in({"prefs", "list"});
        EXPECT_EQ(list.exitCode, 0) << list.err;
        return list.out;
    }

    // The names in the data folder.
    std::set<std::string> files() {
        // A set makes two snapshots comparable, as directory_iterator gives names in no fixed
        // order.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(data.path())) names.insert(e.path().filename().string());
        return names;
    }

    app_test::TempDir data;
    app_test::TempDir elsewhere;
};

TEST_F(SaveCommandTest, ExportResetImportGivesBackTheSameSettings) {
    play("level_won.mfs");
    const std::string before = prefsList();
    // Makes sure the play left something to save; two empty listings would also compare equal.
    ASSERT_NE(before.find("level int 1\n"), std::string::npos) << before;
    const std::string backup = (elsewhere / "backup.json").string();

    const RunResult exported = in({"save", "export", backup});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    EXPECT_EQ(fs::status(backup).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const RunResult reset = in({"save", "reset"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_EQ(prefsList(), "");
    const std::set<std::string> afterReset = files();
    // SQLite may keep -wal and -shm files beside a database, so a copy can have companions with
    // the same prefix. They are skipped, so that one reset counts as one copy.
    const size_t resetCopies = std::count_if(afterReset.begin(), afterReset.end(), [](const std::string& n) {
        return n.rfind("settings.db.reset-", 0) == 0 && n.find("-wal") == std::string::npos &&
               n.find("-shm") == std::string::npos;
    });
    EXPECT_EQ(resetCopies, 1u) << reset.out;

    const RunResult imported = in({"save", "import", backup});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(prefsList(), before);
    // The empty store the import replaced is kept too.
    const std::set<std::string> afterImport = files();
    EXPECT_TRUE(std::any_of(afterImport.begin(), afterImport.end(), [](const std::string& n) {
        return n.rfind("settings.db.before-import-", 0) == 0;
    })) << imported.out;
}

// Every value these plays leave in the store is one the table of saved keys allows, so a
// backup never loses one (a range too tight would leave it out).
TEST_F(SaveCommandTest, EveryValueTheGameWritesIsExported) {
    for (const char* scenario : {"level_won.mfs", "level_lost.mfs", "board_merge.mfs", "bonus_level.mfs",
                                 "duel_mode.mfs", "daily_gift.mfs", "lucky_spin.mfs", "splash_and_sound.mfs"}) {
        SCOPED_TRACE(scenario);
        // Empties the folder, so each export holds the values of one scenario alone.
        for (const auto& e : fs::directory_iterator(data.path())) fs::remove_all(e.path());
        play(scenario);
        const RunResult exported = in({"save", "export", (elsewhere / "backup.json").string()});
        EXPECT_EQ(exported.exitCode, 0);
        // The exit code would not show a loss: a value left out is named on the error stream while
        // the code stays 0, as the next test shows.
        EXPECT_EQ(exported.err, "");
    }
}

// A key the game does not keep cannot be checked, so it is not carried: left out of an
// export (and named), refused in an import.
TEST_F(SaveCommandTest, UnknownKeysAreLeftOutOfAnExport) {
    // level is known and in range, mystery is an unknown key, and isOnSound is known but takes 0
    // to 1. The import later replaces the whole store, so just level is left.
    ASSERT_EQ(in({"prefs", "set", "level", "int", "4"}).exitCode, 0);
    ASSERT_EQ(in({"prefs", "set", "mystery", "int", "7"}).exitCode, 0);
    ASSERT_EQ(in({"prefs", "set", "isOnSound", "int", "5"}).exitCode, 0);
    const std::string backup = (elsewhere / "backup.json").string();
    const RunResult exported = in({"save", "export", backup});
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.err,
              "mergefront: left out: isOnSound = 5 is outside its range 0 to 1\n"
              "mergefront: left out: 'mystery' is not a key the game keeps\n");
    ASSERT_EQ(in({"save", "import", backup}).exitCode, 0);
    EXPECT_EQ(prefsList(), "level int 4\n");
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT does not stop the function, so the position is tested again: replace would throw on
    // npos. Just the first match is changed.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A refused file changes nothing: the same settings, no file moved or added.
TEST_F(SaveCommandTest, ABadImportIsRefusedAndChangesNothing) {
    play("level_won.mfs");
    const std::string backup = (elsewhere / "backup.json").string();
    ASSERT_EQ(in({"save", "export", backup}).exitCode, 0);
    const std::string good = app_test::readText(backup);
    // The backup holds level 1 and the store now 7, so an import that went through by mistake
    // would show in the listing.
    ASSERT_EQ(in({"prefs", "set", "level", "int", "7"}).exitCode, 0);
    const std::string before = prefsList();
    // Taken after the listing, so a file that reading the store may create is already counted.
    const std::set<std::string> filesBefore = files();

    const size_t level = good.find("\"key\": \"level\"");
    ASSERT_NE(level, std::string::npos);
    std::string flipped = good;
    // The 9 steps over the quoted word value, its colon and the space. Flipping the low bit turns
    // the digit 1 into 0, still a whole number within 0 to 99998, so it takes the checksum to
    // catch it.
    flipped[good.find("\"value\": ", level) + 9] ^= 1;  // the level's digit: one bit of one byte
    // The type and range cases change values without renewing the checksum, yet the expected
    // message names the more exact reason. An empty text means that no file is written.
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"one altered byte", flipped, "its checksum does not match its values"},
        {"a wrong type",
         replaced(good, "\"type\": \"string\",\n      \"value\": \"", "\"type\": \"int\",\n      \"value\": \""),
         "an int needs a whole number"},
        {"a value out of range",
         replaced(good, "\"key\": \"level\",\n      \"type\": \"int\",\n      \"value\": 1",
                  "\"key\": \"level\",\n      \"type\": \"int\",\n      \"value\": -1"),
         "level = -1 is outside its range 0 to 99998"},
        {"an unknown version", replaced(good, "\"version\": 1", "\"version\": 7"),
         "it is a save file of version 7; this mergefront reads version 1"},
        {"no such file", "", "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = elsewhere / "bad.json";
        // Removes the file of the case before, so the last case finds none.
        fs::remove(file);
        if (!c.text.empty()) std::ofstream(file, std::ios::binary) << c.text;
        const RunResult imported = in({"save", "import", file.string()});
        EXPECT_EQ(imported.exitCode, 1);
        EXPECT_EQ(imported.out, "");
        EXPECT_EQ(imported.err.rfind("mergefront: cannot import " + file.string() + ": ", 0), 0u) << imported.err;
        EXPECT_NE(imported.err.find(c.error), std::string::npos) << imported.err;
        EXPECT_NE(imported.err.find("; nothing was changed\n"), std::string::npos) << imported.err;
        EXPECT_EQ(prefsList(), before);
        EXPECT_EQ(files(), filesBefore);
    }
}

TEST_F(SaveCommandTest, ResetAndExportWithNoSaveSaySo) {
    // With nothing saved a reset has nothing left to do and exits 0, but an export cannot deliver
    // a backup: it exits 1 and creates no file.
    const RunResult reset = in({"save", "reset"});
    EXPECT_EQ(reset.exitCode, 0);
    EXPECT_EQ(reset.out, "there is no saved game in " + data.path().string() + "; nothing to reset\n");
    const RunResult exported = in({"save", "export", (elsewhere / "backup.json").string()});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.err, "mergefront: there is no saved game in " + data.path().string() + " to export\n");
    EXPECT_FALSE(fs::exists(elsewhere / "backup.json"));
}

}  // namespace
