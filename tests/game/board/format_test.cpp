#include <gtest/gtest.h>

#include "game/board/board_format.h"

namespace {

using game::EntityInfoPlayer;
using game::TYPE_PLAYER;

TEST(BoardFormat, RoundTripsInListOrder) {
    const std::vector<EntityInfoPlayer> board = {
        {2, 0, TYPE_PLAYER::ATK_NEAR, 0}, {1, 0, TYPE_PLAYER::ATK_FAR, 3}, {4, 2, TYPE_PLAYER::ATK_PHEP, 9}};
    const std::string text = game::composeBoard(board);
    EXPECT_EQ(text, "2,0,near,0_1,0,far,3_4,2,phep,9");
    const auto parsed = game::parseBoard(text);
    EXPECT_EQ(parsed.records, board);
    EXPECT_TRUE(parsed.rejected.empty());
    EXPECT_EQ(game::composeBoard({}), "");
    EXPECT_TRUE(game::parseBoard("").records.empty());
}

TEST(BoardFormat, UnknownKindWordsAreMeleeAndExtraFieldsAreIgnored) {
    const auto parsed = game::parseBoard("0,0,FAR,1_1,0,dragon,2_2,0,far,3,extra");
    ASSERT_EQ(parsed.records.size(), 3u);
    EXPECT_EQ(parsed.records[0].typePlayer, TYPE_PLAYER::ATK_NEAR);
    EXPECT_EQ(parsed.records[1].typePlayer, TYPE_PLAYER::ATK_NEAR);
    EXPECT_EQ(parsed.records[2].typePlayer, TYPE_PLAYER::ATK_FAR);
}

TEST(BoardFormat, BadRecordsAreDroppedAndTheRestKept) {
    const char* bad[] = {
        "x,0,near,0",   // non-numeric column
        "5,0,near,0",   // column out of range
        "0,3,near,0",   // row out of range
        "0,1,near,10",  // level out of range
        "0,1,near,-1",  // signs are never written
        "0,1,near",     // too few fields
        "",             // an empty record between separators
        "2,0,far,1",    // a second record on a taken cell
    };
    std::string text = "2,0,near,0";
    for (const char* b : bad) text += std::string("_") + b;
    text += "_3,2,phep,4";
    const auto parsed = game::parseBoard(text);
    EXPECT_EQ(parsed.records, (std::vector<EntityInfoPlayer>{{2, 0, TYPE_PLAYER::ATK_NEAR, 0},
                                                             {3, 2, TYPE_PLAYER::ATK_PHEP, 4}}));
    EXPECT_EQ(parsed.rejected.size(), std::size(bad));
}

// A rejected record is named for the log with its control bytes escaped and a
// long one cut, so saved text cannot forge log lines.
TEST(BoardFormat, RejectedRecordsAreNamedSafelyForTheLog) {
    const auto parsed = game::parseBoard("2,0,near,0\n[error] forged_" + std::string(5000, '9'));
    ASSERT_EQ(parsed.rejected.size(), 2u);
    EXPECT_EQ(parsed.rejected[0], "unreadable record \"2,0,near,0\\n[error] forged\"");
    EXPECT_NE(parsed.rejected[1].find("... (5000 bytes)"), std::string::npos);
    EXPECT_LT(parsed.rejected[1].size(), 200u);
}

TEST(BoardFormat, LevelListsKeepOrderAndDropBadOrRepeatedEntries) {
    EXPECT_EQ(game::parseLevelList("0,2,1").levels, (std::vector<int>{0, 2, 1}));
    const auto parsed = game::parseLevelList("0,x,1,1,12,,3");
    EXPECT_EQ(parsed.levels, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(parsed.rejected.size(), 4u);
    EXPECT_EQ(game::composeLevelList({0, 1, 3}), "0,1,3");
    EXPECT_TRUE(game::parseLevelList("").levels.empty());
}

}  // namespace
