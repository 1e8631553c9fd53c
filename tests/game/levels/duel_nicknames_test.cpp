/*
 * Runs game::readDuelNicknames on the game's own nickname file, on broken texts and on a missing
 * path, and checks the pool it returns. The fixture holds a capturing log and a temporary
 * directory; a bad text goes through write(), is read back, and is judged by the Error lines the
 * log gained and by whether the pool equals game::fallbackNicknames(). The log keeps its lines for
 * a whole test, so a count means something only against one taken just before the read.
 */
#include "game/levels/duel_nicknames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;

class DuelNicknamesTest : public ::testing::Test {
protected:
    DuelNicknamesTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which the destructor removes whole.
        dir = fs::temp_directory_path() / ("mf_duel_names_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~DuelNicknamesTest() override { fs::remove_all(dir); }

    // Each call overwrites the same file. The temporary stream is closed at the end of its
    // statement, so the text is written out before the path is returned.
    fs::path write(const std::string& text) {
        const fs::path file = dir / "nicknames.json";
        std::ofstream(file) << text;
        return file;
    }

    size_t errors() const {
        size_t n = 0;
        for (const auto& line : log.captured()) n += line.level == eng::LogLevel::Error ? 1 : 0;
        return n;
    }

    eng::Log log;
    fs::path dir;
};

// One or two words of 3 to 10 letters, perhaps followed by digits.
bool looksLikeAHandle(const std::string& name) {
    size_t words = 0;
    size_t start = 0;
    // The <= gives an empty name, or one ending in a space, a last pass with an empty word, which
    // fails the three-letter minimum. After a normal last word, start is size + 1 and the loop
    // ends.
    while (start <= name.size()) {
        const size_t end = std::min(name.find(' ', start), name.size());
        const std::string word = name.substr(start, end - start);
        size_t letters = 0;
        while (letters < word.size() && std::isalpha(static_cast<unsigned char>(word[letters]))) ++letters;
        // What follows the leading letters must be digits to the end: "Rex42" has 3 letters and
        // passes, "R2D2" stops at the D.
        for (size_t i = letters; i < word.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
        }
        if (letters < 3 || letters > 10) return false;
        ++words;
        start = end + 1;
    }
    return words == 1 || words == 2;
}

TEST_F(DuelNicknamesTest, TheGamesFileHoldsThirtyThreeDistinctHandles) {
    const game::DuelNicknames pool = game::readDuelNicknames(fs::path(MF_ASSETS_DIR) / "nicknames.json", log);
    EXPECT_EQ(errors(), 0u);
    ASSERT_EQ(pool.names.size(), game::kDuelNicknameCount);
    EXPECT_EQ(std::set<std::string>(pool.names.begin(), pool.names.end()).size(), pool.names.size());
    EXPECT_NE(pool.names, game::fallbackNicknames());
    for (const std::string& n : pool.names) EXPECT_TRUE(looksLikeAHandle(n)) << n;
}

TEST_F(DuelNicknamesTest, ABadFileLogsOneLineAndFallsBackToStandIns) {
    std::string names;
    // Builds "N0","N1" and so on to "N32". The comma stands before each name but the first, so
    // cutting at the last comma below removes exactly "N32".
    for (int i = 0; i < 33; ++i) names += (i ? ",\"N" : "\"N") + std::to_string(i) + "\"";
    const std::string validList = "{\"nicknames\": [" + names + "]}";
    // The duplicate and number rows swap the last name for another entry and so keep 33 entries; a
    // wrong count can't be what rejects them.
    const struct {
        const char* name;
        std::string text;
        const char* logged;
    } cases[] = {
        {"not JSON", "{\"nicknames\": [", "is not JSON"},
        {"no list", "{\"names\": []}", "no \"nicknames\" list"},
        {"too few", "{\"nicknames\": [\"A\", \"B\"]}", "lists 2 nicknames"},
        {"a duplicate", "{\"nicknames\": [" + names.substr(0, names.rfind(',')) + ",\"N0\"]}", "\"N0\" twice"},
        {"a number", "{\"nicknames\": [" + names.substr(0, names.rfind(',')) + ",7]}", "not a nickname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = errors();
        const game::DuelNicknames pool = game::readDuelNicknames(write(c.text), log);
        EXPECT_EQ(errors(), before + 1);
        EXPECT_TRUE(log.capturedContains(c.logged, eng::LogLevel::Error));
        EXPECT_EQ(pool.names, game::fallbackNicknames());
    }
    const size_t before = errors();
    // The full list being accepted shows that those two rows fail because of their swapped entry
    // and not because of the names around it.
    EXPECT_EQ(game::readDuelNicknames(write(validList), log).names.front(), "N0");
    EXPECT_EQ(errors(), before);
    EXPECT_EQ(game::readDuelNicknames(dir / "missing.json", log).names, game::fallbackNicknames());
    EXPECT_EQ(errors(), before + 1);
}

TEST(DuelNicknamesFallbackTest, StandInsAreThirtyThreeDistinctNames) {
    const auto names = game::fallbackNicknames();
    EXPECT_EQ(names.size(), game::kDuelNicknameCount);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
