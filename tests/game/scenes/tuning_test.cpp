/*
 * Checks how hero and boss tables are loaded from heroes.json over the built-in defaults. Each
 * test starts from the defaults and loads either the shipped file or an edited copy written to a
 * temporary folder. The tables and the log are then compared with the file or with the defaults,
 * depending on whether the load should succeed.
 */
#include "game/scenes/tuning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "support/temp_dir.h"

namespace {

nlohmann::json shippedFile() {
    return nlohmann::json::parse(std::ifstream(std::filesystem::path(MF_ASSETS_DIR) / "heroes.json"));
}

class TuningTest : public ::testing::Test {
protected:
    TuningTest() {
        log.setEchoToStderr(false);
        log.startCapture();
    }
    // Writes the document where the loader looks for it, replacing the copy of an earlier call.
    // The temporary stream closes at the end of its statement, so the file is complete before it
    // is read.
    bool load(const nlohmann::json& doc, eng::Log& into) {
        std::ofstream(dir / "heroes.json") << doc.dump();
        return tuning.load(dir.path(), into);
    }

    test_support::TempDir dir;
    eng::Log log;
    // Starting from the defaults makes a table that the load left alone recognisable.
    game::Tuning tuning = game::Tuning::defaults();
};

TEST_F(TuningTest, TheShippedFileGivesEveryHeroKindAndEveryBossItsTables) {
    ASSERT_TRUE(tuning.load(MF_ASSETS_DIR, log));
    EXPECT_EQ(log.errorCount(), 0u);
    ASSERT_EQ(tuning.bosses.size(), 3u);
    const nlohmann::json file = shippedFile();
    // The expected values are read from the same file, so retuning the numbers does not break this
    // test.
    for (size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(tuning.bosses[b].hpNear, file["bosses"][b]["hpNear"].get<std::vector<float>>());
        EXPECT_EQ(tuning.bosses[b].damageNear, file["bosses"][b]["damageNear"].get<std::vector<float>>());
    }
}

TEST_F(TuningTest, AFileWithoutBossesKeepsTheBuiltInBossTables) {
    nlohmann::json doc = shippedFile();
    doc.erase("bosses");
    // A changed hero value shows that the file was really applied while the boss tables stayed
    // built in.
    doc["heroes"]["near"]["hpNear"][0] = 123.0;
    ASSERT_TRUE(load(doc, log));
    EXPECT_FLOAT_EQ(tuning.heroes[0].hpNear[0], 123.0f);
    ASSERT_EQ(tuning.bosses.size(), game::bossTuning().size());
    for (size_t b = 0; b < tuning.bosses.size(); ++b) EXPECT_EQ(tuning.bosses[b].hpNear, game::bossTuning()[b].hpNear);
}

// A bad boss entry spoils the whole file: one error line, and no table changes.
TEST_F(TuningTest, BadBossTablesLeaveEveryTableAsItWas) {
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*spoil)(nlohmann::json&);
    } cases[] = {
        {"not a list", [](nlohmann::json& d) { d["bosses"] = 3; }},
        {"two bosses", [](nlohmann::json& d) { d["bosses"].erase(2); }},
        {"a boss that is a number", [](nlohmann::json& d) { d["bosses"][1] = 7; }},
        {"no scale", [](nlohmann::json& d) { d["bosses"][0].erase("scale"); }},
        {"nine entries", [](nlohmann::json& d) { d["bosses"][2]["hpNear"].erase(9); }},
        {"a word for a number", [](nlohmann::json& d) { d["bosses"][1]["damageNear"][3] = "many"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh log for each case keeps the error count below to that case alone.
        eng::Log caseLog;
        caseLog.setEchoToStderr(false);
        caseLog.startCapture();
        const game::Tuning before = game::Tuning::defaults();
        // Undoes whatever the case before may have changed.
        tuning = before;
        nlohmann::json doc = shippedFile();
        doc["heroes"]["far"]["hpNear"][0] = 1.0;  // would change the heroes, were the file good
        c.spoil(doc);
        EXPECT_FALSE(load(doc, caseLog));
        EXPECT_EQ(caseLog.errorCount(), 1u);
        EXPECT_TRUE(caseLog.capturedContains("bosses", eng::LogLevel::Error));
        EXPECT_EQ(tuning.heroes[1].hpNear, before.heroes[1].hpNear);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(tuning.bosses.size(), before.bosses.size());
        for (size_t b = 0; b < before.bosses.size(); ++b) {
            EXPECT_EQ(tuning.bosses[b].hpNear, before.bosses[b].hpNear);
            EXPECT_EQ(tuning.bosses[b].damageNear, before.bosses[b].damageNear);
        }
    }
}

}  // namespace
