#include <limits>

#include "engine/ui/ui_image.h"
#include "game/board/drag_player.h"
#include "game/board/item_grid_control.h"
#include "game/board/returning_player.h"
#include "game/support/game_scene_fixture.h"

namespace {

using game::TYPE_PLAYER;

// A returning player past the tutorial, with a given board and wallet.
class BoardTest : public GameSceneTest {
protected:
    void returning(const std::string& board, const std::string& coins = "1000") {
        saveReturningPlayer(prefs(), board, coins);
    }
    bool active(const std::string& name) {
        eng::ObjectRef o = engine->find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(BoardTest, FreshInstallStartsWithOneWarriorFiftyCoinsAndTheFirstHint) {
    boot();
    EXPECT_EQ(text("Coin_Txt"), "50");
    EXPECT_EQ(text("Level_Txt"), "LEVEL 1");
    ASSERT_EQ(gm().listAllPlayer.size(), 1u);
    const eng::ObjectRef hero = gm().listAllPlayer[0];
    EXPECT_EQ(hero->name(), "PlayerNear_0(Clone)");
    const glm::vec3 cell = engine->find("Ground (2,0)")->position();
    EXPECT_FLOAT_EQ(hero->position().x, cell.x);
    EXPECT_FLOAT_EQ(hero->position().z, cell.z);
    for (const auto& price : gm().listCoinBuyPlayer) EXPECT_EQ(price->text, "50");
    EXPECT_TRUE(gm().listStepTutorial1[0]->activeInHierarchy());
    for (const auto& b : gm().listBtnATK) EXPECT_FALSE(b->activeInHierarchy());

    std::vector<std::string> keys;
    for (const auto& e : prefs().entries()) keys.push_back(e.key + "=" + e.text);
    EXPECT_EQ(keys, (std::vector<std::string>{"CurrentCoinBuyFar=50", "CurrentCoinBuyNear=50", "CurrentCoinBuyPhep=50",
                                              "FirstGame=1", "ListContainerPlayer=2,0,near,0",
                                              "ListUnlockedPlayerFar=0", "ListUnlockedPlayerNear=0", "NumberTurnSpin=1",
                                              "SkillDongBang=0", "SkillMayBay=0", "SkillRobot=1", "mCoin=50"}));
}

TEST_F(BoardTest, CellsAreNamedAndIndexedRowByRow) {
    boot();
    const struct {
        int column, row, index;
    } cases[] = {{0, 0, 0}, {0, 1, 5}, {4, 2, 14}, {2, 2, 12}};
    for (const auto& c : cases) {
        eng::ObjectRef cell = engine->find("Ground (" + std::to_string(c.column) + "," + std::to_string(c.row) + ")");
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->getComponent<game::ItemGridControl>()->Index, c.index);
    }
}

TEST_F(BoardTest, NewHeroesFillCellsInTheFixedOrderAndAFreedCellComesFirst) {
    returning("2,0,near,0");
    boot();
    for (int i = 0; i < 5; ++i) press("PressCreatePlayerNear");
    engine->runFrame();
    EXPECT_EQ(prefs().getString("ListContainerPlayer"),
              "2,0,near,0_1,0,near,0_3,0,near,0_0,0,near,0_4,0,near,0_2,1,near,0");
    dragCell(1, 0, 1, 1);  // (1,0) is free again
    press("PressCreatePlayerFar");
    engine->runFrame();
    EXPECT_EQ(prefs().getString("ListContainerPlayer"),
              "2,0,near,0_3,0,near,0_0,0,near,0_4,0,near,0_2,1,near,0_1,1,near,0_1,0,far,0");
    EXPECT_EQ(gm().coinGame, 1000 - 6 * 50);
}

TEST_F(BoardTest, MergingTwoWarriorsMakesALevelOneAndOpensTheUnlockPanel) {
    returning("2,0,near,0_1,0,near,0");
    boot();
    EXPECT_FALSE(gm().UnlockHeroPanel->activeInHierarchy());
    dragCell(1, 0, 2, 0);
    engine->runFrame();
    EXPECT_EQ(boardText(), "2,0,near,1");
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,1");
    EXPECT_EQ(prefs().getString("ListUnlockedPlayerNear"), "0,1");
    EXPECT_TRUE(gm().UnlockHeroPanel->activeInHierarchy());
    EXPECT_FALSE(gm().MainPanel->activeInHierarchy());
    EXPECT_EQ(gm().listAllPlayer[0]->name(), "PlayerNear_1(Clone)");
    EXPECT_EQ(engine->findAllWithTag("Player").size(), 1u) << "both merged heroes are gone";
}

TEST_F(BoardTest, AMergeIntoAKnownLevelOpensNoPanel) {
    returning("2,0,near,0_1,0,near,0");
    prefs().setString("ListUnlockedPlayerNear", "0,1");
    boot();
    dragCell(1, 0, 2, 0);
    EXPECT_EQ(boardText(), "2,0,near,1");
    EXPECT_EQ(prefs().getString("ListUnlockedPlayerNear"), "0,1");
    EXPECT_FALSE(gm().UnlockHeroPanel->activeInHierarchy());
}

TEST_F(BoardTest, DropsThatCannotTakeTheHeroSpringBackAndLeaveTheBoard) {
    const struct {
        const char* name;
        const char* board;
        int c0, r0, c1, r1;
    } cases[] = {
        {"archer onto a warrior", "2,0,near,0_1,0,far,0", 1, 0, 2, 0},
        {"two top-level twins", "2,0,near,9_1,0,near,9", 1, 0, 2, 0},
        {"different levels", "2,0,near,1_1,0,near,0", 1, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returning(c.board);
        engine->loadSceneNow("SceneGame");  // a fresh load for each case
        engine->runFrames(2);
        const std::string before = boardText();
        const glm::vec3 start = gm().listAllPlayer[1]->position();
        dragCell(c.c0, c.r0, c.c1, c.r1);
        EXPECT_EQ(boardText(), before);
        EXPECT_EQ(gm().listAllPlayer.size(), 2u);
        const glm::vec3 back = gm().listAllPlayer[1]->position();
        EXPECT_NEAR(back.x, start.x, 1e-4);
        EXPECT_NEAR(back.z, start.z, 1e-4);
    }
}

TEST_F(BoardTest, ADropOutsideTheBoardSpringsBackAndATapLeavesTheHeroInPlace) {
    returning("2,0,near,0");
    boot();
    const glm::vec3 start = gm().listAllPlayer[0]->position();
    dragWorld(cellPoint(2, 0), {5.5f, 0.77f, -6.0f});
    EXPECT_NEAR(gm().listAllPlayer[0]->position().x, start.x, 1e-4);
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0");

    engine->pointer().feedDown(screenOf(start));
    engine->pointer().feedUp(screenOf(start));
    engine->runFrames(2);
    EXPECT_NEAR(gm().listAllPlayer[0]->position().x, start.x, 1e-4);
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0");
}

TEST_F(BoardTest, TheBoardSaveLandsOneFrameLaterWithThatFramesFinalText) {
    returning("2,0,near,0");
    boot();
    gm().CreateSuccessPlayerNear(std::nullopt);
    gm().CreateSuccessPlayerFar(std::nullopt);
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0") << "not before the next frame";
    engine->runFrame();
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0_1,0,near,0_3,0,far,0");
}

TEST_F(BoardTest, TheFirstRunTutorialAdvancesStepByStep) {
    boot();
    auto& t1 = gm().listStepTutorial1;
    press("PressCreatePlayerFar");
    EXPECT_FALSE(t1[0]->activeInHierarchy());
    EXPECT_TRUE(t1[1]->activeInHierarchy());
    EXPECT_EQ(prefs().getInt("StepTutorial"), 1);
    // Step 1: no other cell takes the warrior; the front centre cell does.
    dragCell(2, 0, 1, 1);
    EXPECT_TRUE(t1[1]->activeInHierarchy());
    EXPECT_EQ(boardText(), "2,0,near,0_1,0,far,0");
    dragCell(2, 0, 2, 2);
    EXPECT_FALSE(t1[1]->activeInHierarchy());
    EXPECT_TRUE(t1[2]->activeInHierarchy());
    engine->runFrame();
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "1,0,far,0_2,2,near,0");

    // Step 2 starts at the next load (the fight does the hand-over).
    prefs().setInt("StepTutorial", 2);
    prefs().setString("mCoin", "100");  // the archer took the first 50
    engine->loadSceneNow("SceneGame");
    engine->runFrames(2);
    auto& t2 = gm().listStepTutorial2;
    EXPECT_TRUE(t2[0]->activeInHierarchy());
    press("PressCreatePlayerNear");
    EXPECT_TRUE(t2[1]->activeInHierarchy());
    engine->runFrame();
    dragCell(2, 0, 2, 2);  // the new warrior onto the first one
    EXPECT_FALSE(t2[1]->activeInHierarchy());
    EXPECT_EQ(prefs().getInt("Tutorial"), 1);
    for (const auto& b : gm().listBtnATK) EXPECT_TRUE(b->activeSelf());  // the unlock panel covers the menu now
}

// The first step's centre cell takes the warrior even when one already stands on
// it (a player with coins to spare can buy more before Fight): the second must go
// back to its own cell, or the board would hold two heroes on one cell.
TEST_F(BoardTest, TheTutorialCellNeverTakesASecondHero) {
    boot();
    prefs().setString("mCoin", "1000");
    gm().coinGame = 1000;
    press("PressCreatePlayerFar");
    dragCell(2, 0, 2, 2);
    press("PressCreatePlayerNear");
    engine->runFrame();
    ASSERT_EQ(boardText(), "1,0,far,0_2,2,near,0_2,0,near,0");
    dragCell(2, 0, 2, 2);
    EXPECT_EQ(boardText(), "1,0,far,0_2,2,near,0_2,0,near,0");
    engine->runFrame();
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "1,0,far,0_2,2,near,0_2,0,near,0");
    const glm::vec3 home = engine->find("Ground (2,0)")->position();
    EXPECT_FLOAT_EQ(gm().listAllPlayer.back()->position().x, home.x);
    EXPECT_FLOAT_EQ(gm().listAllPlayer.back()->position().z, home.z);
}

// The head of a tall hero is drawn over the cell behind it. A tap there (a finger
// rests a few frames and wobbles a pixel or two) picks the hero and leaves it where
// it stands; only a real drag makes it follow the finger.
TEST_F(BoardTest, ATapOnATallHerosHeadLeavesItWhereItStands) {
    returning("2,0,near,8");
    boot();
    const eng::ObjectRef hero = gm().listAllPlayer.at(0);
    const glm::vec3 head = hero->position() + glm::vec3(0.0f, 0.38f * hero->lossyScale().y, 0.0f);
    const glm::vec2 at = screenOf(head);
    eng::Pointer& pointer = engine->pointer();
    pointer.feedDown(at);
    engine->runFrames(3);
    ASSERT_TRUE(context.dragPlayer->isMouseDragging);
    ASSERT_EQ(context.dragPlayer->target, hero) << "the press picks the hero";
    pointer.feedMove(at + glm::vec2(2.0f, -1.0f));
    engine->runFrames(3);
    pointer.feedUp(at + glm::vec2(2.0f, -1.0f));
    engine->runFrames(2);
    EXPECT_EQ(boardText(), "2,0,near,8");
    const glm::vec3 home = engine->find("Ground (2,0)")->position();
    EXPECT_FLOAT_EQ(gm().listAllPlayer.at(0)->position().x, home.x);
    EXPECT_FLOAT_EQ(gm().listAllPlayer.at(0)->position().z, home.z);
}

TEST_F(BoardTest, BadSavedTextNeverCrashesAndKeepsTheGoodRecords) {
    prefs().setInt("FirstGame", 1);
    prefs().setInt("Tutorial", 1);
    prefs().setString("mCoin", "lots");
    prefs().setString("ListContainerPlayer", "2,0,near,0_9,9,far,1_2,0,far,3_x_1,1,phep,2");
    prefs().setString("ListUnlockedPlayerNear", "0,abc,1");
    boot();
    EXPECT_EQ(boardText(), "1,1,phep,2_2,0,near,0");  // restored column by column
    EXPECT_EQ(gm().listUnlockedPlayerNear, (std::vector<int>{0, 1}));
    EXPECT_EQ(gm().coinGame, 50);
    EXPECT_TRUE(log.capturedContains("saved board", eng::LogLevel::Error));
    EXPECT_TRUE(log.capturedContains("saved coins", eng::LogLevel::Error));
    // Nothing is written back until the board changes.
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0_9,9,far,1_2,0,far,3_x_1,1,phep,2");
    EXPECT_EQ(prefs().getString("mCoin"), "lots");
}

TEST_F(BoardTest, TheOfferAppearsOnceAHeroReachesLevelIndexThree) {
    returning("2,0,near,2_1,0,near,2");
    prefs().setString("ListUnlockedPlayerNear", "0,1,2");
    boot();
    for (const auto& offer : gm().listPlayerOffer) EXPECT_FALSE(offer->activeInHierarchy());
    dragCell(1, 0, 2, 0);
    engine->runFrame();
    for (const auto& offer : gm().listPlayerOffer) EXPECT_TRUE(offer->activeInHierarchy());
    EXPECT_EQ(prefs().getInt("indexLevelOffer"), 3);

    // Close the unlock panel, then tap the melee offer beside the board.
    press("PressClose");
    eng::ObjectRef tapped;
    engine->forEachObject([&](eng::SceneObject& o) {
        if (!tapped && o.compareTag("PlayerOffer") && o.isDescendantOf(*gm().listPlayerOffer[0].get())) tapped = o.ref();
    }, false);
    ASSERT_TRUE(tapped);
    engine->pointer().feedDown(screenOf(tapped->position()));
    engine->pointer().feedUp(screenOf(tapped->position()));
    engine->runFrame();
    EXPECT_TRUE(gm().IndexLvPlayerOffer_Panel->activeInHierarchy());
    EXPECT_EQ(text("CountVideo_Txt"), "(0/2)");

    // While the offer panel is open the board ignores the pointer.
    const std::string before = boardText();
    dragCell(2, 0, 2, 1);
    EXPECT_EQ(boardText(), before);
}

// A saved price that is not a finite number or is negative reads as 50: a
// purchase then takes 50 coins, never pays the player or wraps the wallet, and
// the bad value is named once however often the shop reads it.
TEST_F(BoardTest, AHostileSavedPriceReadsAsFiftyAndIsNamedOnce) {
    // (A NaN cannot be stored: the store refuses to write one.)
    const float hostile[] = {-1e19f, -std::numeric_limits<float>::infinity(), -1000.0f,
                             std::numeric_limits<float>::infinity()};
    for (const float price : hostile) {
        SCOPED_TRACE(price);
        log.startCapture();
        returning("", "100");
        prefs().setFloat("CurrentCoinBuyNear", price);
        boot();
        EXPECT_EQ(gm().listCoinBuyPlayer[0]->text, "50");
        press("PressCreatePlayerNear");
        press("PressCreatePlayerNear");
        EXPECT_EQ(gm().coinGame, 0);
        EXPECT_EQ(prefs().getString("mCoin"), "0");
        EXPECT_EQ(gm().listAllPlayer.size(), 2u);
        size_t named = 0;
        for (const eng::Log::Line& line : log.captured()) {
            if (line.text.find("saved CurrentCoinBuyNear") != std::string::npos) ++named;
        }
        EXPECT_EQ(named, 1u);
        context.reportedBadValues.clear();  // the next row is a fresh run
    }
}

// A price above the wallet is a good value: the button offers the video instead.
TEST_F(BoardTest, AHugeSavedPriceIsKeptAndBuysNothing) {
    returning("", "100");
    prefs().setFloat("CurrentCoinBuyNear", 1e30f);
    boot();
    press("PressCreatePlayerNear");
    EXPECT_EQ(gm().coinGame, 100);
    EXPECT_TRUE(gm().listAllPlayer.empty());
    EXPECT_FALSE(gm().listCoinBuyPlayer[0]->object().activeSelf());
}

}  // namespace
