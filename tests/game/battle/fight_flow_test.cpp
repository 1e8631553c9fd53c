/*
 * Drives battles from the press of Fight to the result panel and checks coins, preferences,
 * buttons, music, panels and the freeze on the way. A typical test stores its preferences and mode
 * flags, boots the scene, sometimes with a hand-made line-up, then advances the engine's clock by
 * fixed amounts. The order matters, because the saved level and the duel flag must be in place
 * before the boot that is meant to see them. Timed events are bracketed by a check just before the
 * moment and one just after.
 */
#include "engine/ui/ui_button.h"
#include "game/battle/battle_fixture.h"
#include "game/core/sound_manager.h"

namespace {

using game::TYPE_PLAYER;

TEST_F(BattleTest, FirstLevelIsWonByTheFirstRunHero) {
    boot();  // a fresh install: one level-0 warrior against level 1's line-up
    ASSERT_EQ(gm().listAllEnemy.size(), 1u);
    const eng::ObjectRef foe = gm().listAllEnemy[0];
    const eng::ObjectRef hero = gm().listAllPlayer.at(0);
    press("PressFight");
    fightUntilResult(60.0);
    ASSERT_TRUE(gm().isWinGame);
    EXPECT_FALSE(gm().isLoseGame);
    EXPECT_FALSE(pc(hero).isDie);
    EXPECT_TRUE(pc(foe).isDie);
    // Each blow paid the foe's gift at the hero's level, until the foe fell.
    const game::PlayerController& f = pc(foe);
    // The blow that takes the foe to zero or past it still pays in full, so the quotient is
    // rounded up: 100 health against 30 damage would be 3.33, hence 4 blows. Entry 0 is used in
    // both tables because the hero is level 0.
    const auto blows = static_cast<int64_t>(std::ceil(f.MaxHP / pc(hero).listDamageNear_PlayerByLevel[0]));
    const auto gift = static_cast<int64_t>(f.listCoinGift_PlayerByLevel[0]);
    // A fresh install starts with 50 coins: 4 blows at a gift of 5 would leave 70 in the purse and
    // 20 in the level's own counter, which leaves the starting coins out.
    EXPECT_EQ(gm().coinGame, 50 + blows * gift);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, blows * gift);
    EXPECT_EQ(prefs().getString("mCoin"), std::to_string(50 + blows * gift));
    EXPECT_TRUE(shown(gm().Confetti_WinGame));
    EXPECT_EQ(animator(hero).currentState(), "Win");

    engine->runFor(3.4);
    EXPECT_FALSE(shown(gm().WinGamePanel));
    engine->runFor(0.2);
    EXPECT_TRUE(shown(gm().WinGamePanel));
}

TEST_F(BattleTest, FightHidesTheBoardControlsAndTurnsTheHeroesToTheEnemy) {
    prefs().setInt("StepTutorial", 1);  // the hint "Press Fight!" is showing
    boot();
    gm().listStepTutorial1[2]->setActive(true);
    press("PressFight");
    EXPECT_TRUE(gm().isStartFight);
    for (const eng::ObjectRef& b : gm().listObjectButton) EXPECT_FALSE(shown(b)) << b->name();
    EXPECT_FALSE(engine->find("PressFight"));
    for (const eng::ObjectRef& h : gm().listAllPlayer) {
        const glm::vec3 f = h->forward();
        EXPECT_NEAR(f.z, 1.0f, 1e-4f);  // level 1's foe stands straight ahead
    }
    EXPECT_FALSE(shown(gm().listStepTutorial1[2]));
    EXPECT_EQ(prefs().getInt("StepTutorial", 0), 2);
}

// The Fight button sits between the shop and the board: every hero of the front row
// can still be picked up and moved, and no drag presses Fight.
TEST_F(BattleTest, TheFightButtonLeavesTheFrontRowFreeToDrag) {
    returning(0, "0,0,near,0_1,0,far,0_2,0,phep,0_3,0,near,0_4,0,far,0");
    boot();
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        // Each drag moves a hero one row within its own column, so in the saved board the second
        // number of every entry goes from 0 to 1 and the order of the entries stays.
        dragCell(column, 0, column, 1);
        EXPECT_FALSE(gm().isStartFight);
    }
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "0,1,near,0_1,1,far,0_2,1,phep,0_3,1,near,0_4,1,far,0");
}

struct TutorialCase {
    bool duel;
    // Value stored before the boot: 0 for a tutorial not yet seen, 1 for one already seen. The
    // press leaves it at 1 in every case.
    int tutorialSkill;
    bool tutorialShown;
    bool fightStarts;
};

class RobotSkillTutorial : public BattleTest, public testing::WithParamInterface<TutorialCase> {};

// On the third level the first Fight shows the robot skill's tutorial and leaves the
// start to the robot; once seen, Fight starts at once. A duel is never held back.
TEST_P(RobotSkillTutorial, HoldsTheFirstFightOfTheThirdLevelBack) {
    const TutorialCase& c = GetParam();
    context.constance.IS_MODE_PVP = c.duel;
    returning(2);
    prefs().setInt("TutorialSkill", c.tutorialSkill);
    boot();
    ASSERT_TRUE(gm().TutorialSkillRobot_Panel);
    press("PressFight");
    EXPECT_EQ(gm().isStartFight, c.fightStarts);
    EXPECT_EQ(shown(gm().TutorialSkillRobot_Panel), c.tutorialShown);
    EXPECT_EQ(shown(gm().HandSkillRobot), c.tutorialShown);
    EXPECT_EQ(prefs().getInt("TutorialSkill", 0), 1);
    for (const eng::ObjectRef& b : gm().listSkillBtn) EXPECT_TRUE(shown(b)) << b->name();
}

// First visit: panel shown, start held back. Seen before: no panel, start at once. Duel on a first
// visit: panel shown and the fight starts all the same.
INSTANTIATE_TEST_SUITE_P(Cases, RobotSkillTutorial,
                         testing::Values(TutorialCase{false, 0, true, false}, TutorialCase{false, 1, false, true},
                                         TutorialCase{true, 0, true, true}));

struct LevelCase {
    int level;
    bool expected;
};

class SkillButtonsAtFight : public BattleTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(SkillButtonsAtFight, ShowFromTheThirdLevel) {
    returning(GetParam().level);
    boot();
    for (const eng::ObjectRef& b : gm().listSkillBtn) EXPECT_FALSE(shown(b));
    press("PressFight");
    EXPECT_TRUE(gm().isStartFight);  // level 3's robot-skill tutorial has no panel yet
    for (const eng::ObjectRef& b : gm().listSkillBtn) EXPECT_EQ(shown(b), GetParam().expected) << b->name();
}

INSTANTIATE_TEST_SUITE_P(Levels, SkillButtonsAtFight,
                         testing::Values(LevelCase{0, false}, LevelCase{1, false}, LevelCase{2, true},
                                         LevelCase{7, true}));

class MusicAtFight : public BattleTest, public testing::WithParamInterface<LevelCase> {};

// The parameters count from 0, so the boss levels 4, 9, 14 and 19 are the fifth, tenth, fifteenth
// and twentieth as displayed. Their neighbours 8 and 13 show that the music stops one level
// earlier.
TEST_P(MusicAtFight, PlaysOnThroughTheFightOnBossLevelsOnly) {
    returning(GetParam().level);
    boot();
    eng::AudioSource* music = context.bgMusic->BGMusic_Wobblo.get();
    ASSERT_TRUE(music->isPlaying());
    press("PressFight");
    EXPECT_EQ(music->isPlaying(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, MusicAtFight,
                         testing::Values(LevelCase{8, false}, LevelCase{9, true}, LevelCase{4, true},
                                         LevelCase{14, true}, LevelCase{13, false}, LevelCase{19, true}));

TEST_F(BattleTest, BothSidesGoneInTheSameFrameIsALoss) {
    returning(0);
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 0.8f});
    press("PressFight");
    // Both healths are set between two frames, one to exactly 0 and one below it, so the same
    // update finds both sides fallen. The loss has to take precedence, and no confetti may appear.
    pc(gm().listAllPlayer.at(0)).currentHp = 0.0f;
    pc(foe).currentHp = -5.0f;
    engine->runFrames(2);
    EXPECT_TRUE(gm().isLoseGame);
    EXPECT_FALSE(gm().isWinGame);
    EXPECT_FALSE(shown(gm().Confetti_WinGame));
    engine->runFor(3.6);
    EXPECT_TRUE(shown(gm().LoseGamePanel));
    EXPECT_FALSE(shown(gm().WinGamePanel));
    EXPECT_FALSE(shown(gm().BonusLevelPanel));
}

enum class Panel { Win, Lose, Bonus };

struct ResultCase {
    int level;
    bool duel;
    bool lose;
    Panel panel;
};

class ResultPanelTest : public BattleTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(ResultPanelTest, OpensThreeAndAHalfSecondsAfterTheResult) {
    const ResultCase& c = GetParam();
    context.constance.IS_MODE_PVP = c.duel;
    returning(c.level, c.lose ? "" : "2,0,near,0");
    // The line-up is changed as part of the boot, and the result is already there when it returns:
    // Fight is never pressed in this test.
    bootArranged([&] {
        clearEnemies();  // an empty line-up is won at once, an empty board lost
        if (c.lose) enemy(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 0.8f});
    });
    ASSERT_TRUE(c.lose ? gm().isLoseGame : gm().isWinGame);
    engine->runFor(3.4);
    EXPECT_FALSE(shown(gm().WinGamePanel) || shown(gm().LoseGamePanel) || shown(gm().BonusLevelPanel));
    engine->runFor(0.2);
    EXPECT_EQ(shown(gm().WinGamePanel), c.panel == Panel::Win);
    EXPECT_EQ(shown(gm().LoseGamePanel), c.panel == Panel::Lose);
    EXPECT_EQ(shown(gm().BonusLevelPanel), c.panel == Panel::Bonus);
}

// With levels counted from 0, the bonus panel comes where level + 1 is a multiple of 4: 7 gives 8
// and 3 gives 4, while 8 gives 9 and opens the plain win panel. A duel or a loss on level 7
// suppresses the bonus.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultPanelTest,
                         testing::Values(ResultCase{7, false, false, Panel::Bonus},  // level 8
                                         ResultCase{8, false, false, Panel::Win},    // level 9
                                         ResultCase{3, false, false, Panel::Bonus},  // level 4
                                         ResultCase{2, false, false, Panel::Win},
                                         ResultCase{7, true, false, Panel::Win},  // never in the duel
                                         ResultCase{7, false, true, Panel::Lose}));

TEST_F(BattleTest, TheFreezeHoldsTheEnemiesForFiveSeconds) {
    returning(0, "2,0,far,0");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 3.0f}, true);
    sturdy(gm().listAllPlayer.at(0));
    auto* existing = gm().BtnSkillDongBang->getComponent<eng::UiButton>();
    eng::UiButton& button = existing != nullptr ? *existing : gm().BtnSkillDongBang->addComponent<eng::UiButton>();
    button.interactable = false;  // as the freeze skill leaves it
    press("PressFight");
    // The freeze is switched on by hand rather than through the skill button; zeroing the timer
    // makes the five seconds start here.
    gm().IsDongBangAllEnemy = true;
    gm().timerDongBang = 0.0f;
    const glm::vec3 before = foe->position();

    engine->runFor(4.9);
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
    EXPECT_FALSE(animator(foe).enabled());
    ASSERT_TRUE(pc(foe).DongBangPlayer);
    EXPECT_EQ(pc(foe).DongBangPlayer->parent(), foe);
    EXPECT_EQ(foe->position(), before);  // no walking while frozen
    EXPECT_FALSE(button.interactable);

    engine->runFor(0.2);
    EXPECT_FALSE(gm().IsDongBangAllEnemy);
    EXPECT_TRUE(button.interactable);
    // The foe may notice the cleared flag only on its next update, so one more frame is run before
    // its animator and attached effect are checked.
    engine->runFrame();
    EXPECT_TRUE(animator(foe).enabled());
    EXPECT_FALSE(pc(foe).DongBangPlayer);
    EXPECT_EQ(countNamed("EffectDongBang(Clone)"), 0u);
    EXPECT_NE(foe->position(), before);
}

}  // namespace
