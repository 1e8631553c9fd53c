/*
 * Runs the prefs command of the real program and checks its exit code, output and error text. The
 * calls within a test share one data folder, so a value written by one run has to be found by the
 * next through the store on disk. Exit code 1 stands for a get that finds no value, 2 for
 * arguments that are refused. Some tests go round the prefs helper: one writes the store through
 * the engine, others choose the data folder another way or start the game on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/app_test_support.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"

namespace {

using app_test::runBinary;
using app_test::RunResult;

class PrefsCommandTest : public ::testing::Test {
protected:
    // Puts the folder and the command name in front, so a test passes just the part after prefs,
    // such as get and level.
    RunResult prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.path().string(), "prefs"});
        return runBinary(args);
    }

    // gtest builds a new fixture object for each test, so no test sees values another one saved.
    app_test::TempDir data;
};

TEST_F(PrefsCommandTest, SetThenGetPrintsTheValue) {
    const RunResult set = prefs({"set", "level", "int", "9"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, "");

    const RunResult get = prefs({"get", "level"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "9\n");
}

TEST_F(PrefsCommandTest, ListPrintsEveryValueSortedByKeyWithItsType) {
    // The keys are set out of order, so a sorted listing cannot come from the order of writing.
    // beta is set twice: the second set replaces both value and type and leaves one line, beta
    // string retyped.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"set", "zeta", "string", "two words"},
             {"set", "alpha", "float", "0.5"},
             {"set", "mid", "int", "-3"},
             {"set", "beta", "int", "1"},
             {"set", "beta", "string", "retyped"},
         }) {
        ASSERT_EQ(prefs(args).exitCode, 0);
    }
    const RunResult list = prefs({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "alpha float 0.5\nbeta string retyped\nmid int -3\nzeta string two words\n");
}

// Saved text reaches the listing with its control bytes escaped, so a value can
// neither forge a line of its own nor send the terminal an escape sequence; plain
// values, long ones too, print whole as saved.
TEST_F(PrefsCommandTest, ListAndGetShowControlBytesEscapedAndPlainValuesWhole) {
    const std::string longPlain(300, 'v');
    const struct {
        const char* key;
        std::string saved;
        std::string shown;
    } cases[] = {
        {"forged", "1\n[error] settings: forged", "1\\n[error] settings: forged"},
        {"colour", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"long", longPlain, longPlain},
        {"plain", "two words", "two words"},
    };
    {
        // The block closes the store and the log before the program opens the same folder.
        eng::Log log;
        log.setEchoToStderr(false);
        auto store = eng::SettingsStore::open(data.path(), log);
        for (const auto& c : cases) store->setString(c.key, c.saved);
        ASSERT_TRUE(store->commit());
    }
    std::string listing;
    // Walks the keys in sorted order, as the listing prints them, while the cases stand in another
    // order.
    for (const char* key : {"colour", "forged", "long", "plain"}) {
        for (const auto& c : cases) {
            if (std::string(c.key) == key) listing += std::string(key) + " string " + c.shown + "\n";
        }
    }
    EXPECT_EQ(prefs({"list"}).out, listing);
    for (const auto& c : cases) EXPECT_EQ(prefs({"get", c.key}).out, c.shown + "\n") << c.key;
}

TEST_F(PrefsCommandTest, GetOfAMissingKeyExits1WithOneErrorLine) {
    // With a key saved first, the failure comes from the missing name and not from an empty store.
    ASSERT_EQ(prefs({"set", "present", "int", "1"}).exitCode, 0);
    const RunResult get = prefs({"get", "absent"});
    EXPECT_EQ(get.exitCode, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_EQ(app_test::lineCount(get.err), 1u) << get.err;
    EXPECT_NE(get.err.find("absent"), std::string::npos) << get.err;
}

TEST_F(PrefsCommandTest, ABadValueChangesNothing) {
    ASSERT_EQ(prefs({"set", "level", "int", "4"}).exitCode, 0);
    const RunResult bad = prefs({"set", "level", "int", "four"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(app_test::lineCount(bad.err), 1u) << bad.err;
    EXPECT_EQ(prefs({"get", "level"}).out, "4\n");
}

TEST_F(PrefsCommandTest, AnEmptySettingNameIsRefusedNamingTheArgument) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"set", "", "int", "1"}, {"get", ""}}) {
        SCOPED_TRACE(args[0]);
        const RunResult run = prefs(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(app_test::lineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find("setting name (key)"), std::string::npos) << run.err;
    }
    // The refused set must not have stored a value under the empty name.
    EXPECT_EQ(prefs({"list"}).out, "");
}

// A settings file that is a folder can be neither opened nor moved aside.
TEST_F(PrefsCommandTest, GetFromAStoreThatCannotBeOpenedSaysSo) {
    std::filesystem::create_directory(data / "settings.db");
    const RunResult get = prefs({"get", "level"});
    EXPECT_EQ(get.exitCode, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_EQ(app_test::lineCount(get.err), 1u) << get.err;
    EXPECT_NE(get.err.find("settings file cannot be opened"), std::string::npos) << get.err;
}

TEST_F(PrefsCommandTest, MissingDataFoldersAreCreatedPrivate) {
    const std::filesystem::path nested = data / "a" / "b";
    // Here --data-dir follows the command, while the fixture puts it in front; both places are
    // accepted. Neither a nor b exists yet, and both must be created with mode 0700, not just the
    // inner one.
    const RunResult set = runBinary({"prefs", "set", "k", "int", "1", "--data-dir", nested.string()});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    for (const auto& dir : {data / "a", nested}) {
        struct stat info {};
        ASSERT_EQ(::stat(dir.c_str(), &info), 0) << dir;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
    }
    EXPECT_TRUE(std::filesystem::exists(nested / "mergefront.log"));
    EXPECT_TRUE(std::filesystem::exists(nested / "settings.db"));
}

TEST_F(PrefsCommandTest, WithoutDataDirTheStoreLivesUnderXdgDataHome) {
    // The first run learns its folder from the environment alone; the second names the mergefront
    // folder below it outright, which shows where the value went.
    const std::string xdg = "XDG_DATA_HOME=" + data.path().string();
    ASSERT_EQ(runBinary({"prefs", "set", "where", "string", "xdg"}, {xdg}).exitCode, 0);
    EXPECT_EQ(runBinary({"--data-dir", (data / "mergefront").string(), "prefs", "get", "where"}).out, "xdg\n");
}

// The prefs command and the game read and write one store: a wallet set from the
// command line shows in the game, and a purchase there reads back.
TEST_F(PrefsCommandTest, PrefsAndTheGameShareOneStore) {
    ASSERT_EQ(prefs({"set", "FirstGame", "int", "1"}).exitCode, 0);
    ASSERT_EQ(prefs({"set", "Tutorial", "int", "1"}).exitCode, 0);
    ASSERT_EQ(prefs({"set", "mCoin", "string", "1234"}).exitCode, 0);
    const std::filesystem::path script = data / "buy.mfs";
    {
        std::ofstream out(script);
        out << "print-text Coin_Txt\npress PressCreatePlayerNear\nprint-text Coin_Txt\n";
    }
    const RunResult run = runBinary({"--data-dir", data.path().string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 1234 is shown as 1.23K; the press takes 50 coins, and the 1184 left is shown as 1.18K. The
    // prefs run afterwards gives the exact amount that the short form hides.
    EXPECT_EQ(run.out, "Coin_Txt: 1.23K\nCoin_Txt: 1.18K\n");
    EXPECT_EQ(prefs({"get", "mCoin"}).out, "1184\n");
}

}  // namespace
