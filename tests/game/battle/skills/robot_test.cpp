/*
 * Checks the robot skill in the running game: the tutorial that holds the fight for it, its
 * volleys, the damage and coins of its bullets, and the state of its button. The robot is called
 * by its button, except in the test that dispatches the video reward directly. The tests then
 * advance game time and measure against its stay of three seconds. Where health or coins are
 * compared, the hero is made inert before the fight, so that the changes come from the skill.
 */
#include "game/battle/coin_gift.h"
#include "game/battle/skills/bullet_robot.h"
#include "game/battle/skills/robot_control.h"
#include "game/battle/skills/skills_fixture.h"
#include "game/services/reward_dispatch.h"

namespace {

using game::TYPE_PLAYER;

// A player who has played levels 1 and 2 and still holds the first-run robot token.
TEST_F(SkillsTest, LevelThreeHoldsTheFightForTheRobotTutorialUntilTheRobotIsCalled) {
    // This sets up a player past the tutorial, so the flag is put back to 0 afterwards, and before
    // boot() so that the scene starts with it.
    withTokens(2, 1, 0, 0);
    prefs().setInt("TutorialSkill", 0);
    boot();
    std::vector<glm::vec3> before;
    for (const auto& list : {gm().listAllPlayer, gm().listAllEnemy}) {
        for (const eng::ObjectRef& u : list) before.push_back(u->position());
    }
    press("PressFight");
    EXPECT_FALSE(gm().isStartFight);
    EXPECT_TRUE(shown(gm().TutorialSkillRobot_Panel));
    EXPECT_TRUE(shown(gm().HandSkillRobot));
    // The flag is saved when the panel opens, not when the robot is called, so the tutorial
    // already counts as seen here.
    EXPECT_EQ(prefs().getInt("TutorialSkill"), 1);
    EXPECT_TRUE(engine->find("SkillTryRobot_Txt"));
    EXPECT_FALSE(engine->find("VideoAdsRobot"));
    // The tutorial's panel covers the board, so no hero can be picked up meanwhile.
    EXPECT_FALSE(engine->pickWorld(screenOf(cellPoint(2, 0))));

    engine->runFor(2.0);
    // Gathered in the same order as the first list, so the two can be compared entry by entry.
    std::vector<glm::vec3> held;
    for (const auto& list : {gm().listAllPlayer, gm().listAllEnemy}) {
        for (const eng::ObjectRef& u : list) held.push_back(u->position());
    }
    EXPECT_EQ(held, before) << "nothing moves before the robot is called";

    tap("PressRobotSkill");  // through the pointer: the panel must not swallow it
    EXPECT_TRUE(gm().isStartFight);
    EXPECT_FALSE(shown(gm().TutorialSkillRobot_Panel));
    EXPECT_FALSE(shown(gm().HandSkillRobot));
    // The call spends the only token, and the free-try text gives way to the video marker.
    EXPECT_EQ(prefs().getInt("SkillRobot"), 0);
    EXPECT_FALSE(engine->find("SkillTryRobot_Txt"));
    EXPECT_TRUE(engine->find("VideoAdsRobot"));
    EXPECT_EQ(named("Robot(Clone)").size(), 1u);
    EXPECT_FALSE(button("PressRobotSkill").interactable);
    engine->runFor(1.0);
    EXPECT_NE(gm().listAllPlayer.at(0)->position(), before.at(0)) << "the fight runs";
}

// A late video: the reward arrives once the last enemy is gone.
TEST_F(SkillsTest, ARobotWithNoEnemyLeftFiresNothingAndLeavesAfterThreeSeconds) {
    withTokens(2, 0, 0, 0);
    // With the enemies cleared while the scene is arranged, the battle is already won before the
    // robot arrives.
    bootArranged([&] { clearEnemies(); });
    ASSERT_TRUE(gm().isWinGame);
    game::dispatchReward(*engine, game::TYPEREWARDVIDEO::SKILL_ROBOT);
    engine->runFrame();
    ASSERT_EQ(named("Robot(Clone)").size(), 1u);
    EXPECT_EQ(named("EffectXuatHienRobot(Clone)").size(), 1u);
    Tally bullets;
    bool gun = false;
    const double landed = engine->time().time();
    // Stops just short of the three seconds; the 0.1 s run further down carries the clock past
    // them.
    while (engine->time().time() - landed < 2.95) {
        engine->runFrame();
        note(bullets, "BulletRobot_Left");
        note(bullets, "BulletRobot_Right");
        // Kept once set, so a sound that starts and ends during the watch is still noticed.
        gun = gun || gunSounding();
    }
    EXPECT_EQ(bullets.count(), 0u);
    EXPECT_FALSE(gun);
    EXPECT_EQ(named("EffectXuatHienRobot(Clone)").size(), 0u) << "the landing effect goes after 0.5 s";
    EXPECT_EQ(named("Robot(Clone)").size(), 1u);
    engine->runFor(0.1);
    EXPECT_EQ(named("Robot(Clone)").size(), 0u);
    EXPECT_EQ(named("EffectExplosion(Clone)").size(), 1u);
}

// Each bullet leaves four fifths of the health: 100, 80, 64, 51.2, 40.96.
TEST_F(SkillsTest, FourRobotBulletsLeaveAHundredPointEnemyWith40_96AndEachPays) {
    withTokens(2, 1, 0, 0);
    eng::ObjectRef foe;
    bootArranged([&] {
        clearEnemies();
        foe = enemy(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 0.8f});
        pc(foe).MaxHP = pc(foe).currentHp = 100.0f;
    });
    inert(gm().listAllPlayer.at(0));
    press("PressFight");
    press("PressRobotSkill");
    const float gift = pc(foe).listCoinGift_PlayerByLevel.at(0);
    // The loop below stops under 45, which lies between the third hit's 51.2 and the fourth's
    // 40.96, so a fifth hit is not waited for. The time limit keeps missing hits from hanging the
    // test.
    const double end = engine->time().time() + 3.0;
    while (pc(foe).currentHp > 45.0f && engine->time().time() < end) engine->runFrame();
    EXPECT_NEAR(pc(foe).currentHp, 40.96f, 1e-3f);
    const auto paid = static_cast<int64_t>(gift) * 4;
    EXPECT_EQ(gm().coinGame, 1000 + paid);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, paid);
    EXPECT_EQ(prefs().getString("mCoin"), std::to_string(1000 + paid));
    EXPECT_EQ(text("Coin_Txt"), game::GameManager::FormatNumber(1000 + paid));
    // The label shows the gift of a single hit, while the wallet holds the sum of all four.
    EXPECT_EQ(label(pc(foe).GiftCoin_Txt), game::giftText(gift));
    EXPECT_TRUE(shown(pc(foe).GiftCoin_Txt->objectRef()));
}

TEST_F(SkillsTest, ARobotVolleyTurnsTheRobotAndFlashesItsMuzzlesBriefly) {
    withTokens(2, 1, 0, 0);
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {2.2f, 0.77f, 3.0f}, true);
    inert(gm().listAllPlayer.at(0));
    press("PressFight");
    press("PressRobotSkill");
    const eng::ObjectRef robot = named("Robot(Clone)").at(0);
    auto* control = robot->getComponent<game::RobotControl>();
    EXPECT_FLOAT_EQ(robot->position().y, 1.6f);
    EXPECT_FLOAT_EQ(robot->position().z, -1.2f);
    EXPECT_FLOAT_EQ(robot->position().x, gm().listPosShowEnemy.at(10)->position().x);
    EXPECT_EQ(robot->parent(), gm().ParentListPlayer);
    while (named("BulletRobot_Left").empty()) engine->runFrame();
    // Both muzzles fire in the same frame, so the right bullet must exist as soon as the left one
    // does.
    ASSERT_EQ(named("BulletRobot_Right").size(), 1u);
    EXPECT_EQ(named("BulletRobot_Left")[0]->getComponent<game::BulletRobot>()->target, foe);
    EXPECT_EQ(control->nearPlayer, foe);
    EXPECT_TRUE(shown(control->EffectShot_Left) && shown(control->EffectShot_Right));
    EXPECT_TRUE(gunSounding());
    // Turned about the vertical axis only, toward the target.
    const glm::vec3 f = robot->forward();
    // The foe's height is replaced by the robot's, which leaves only the horizontal direction to
    // compare.
    const glm::vec3 toFoe =
        glm::normalize(glm::vec3(foe->position().x, robot->position().y, foe->position().z) - robot->position());
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    // The dot product of two unit vectors is 1 when they point the same way; this tolerance allows
    // a little under one degree.
    EXPECT_NEAR(glm::dot(f, toFoe), 1.0f, 1e-4f);
    // The two waits bracket the flash: still lit after 0.25 s, out by 0.35 s.
    engine->runFor(0.25);
    EXPECT_TRUE(shown(control->EffectShot_Left));
    engine->runFor(0.1);
    EXPECT_FALSE(shown(control->EffectShot_Left) || shown(control->EffectShot_Right));
}

TEST_F(SkillsTest, ARobotBulletStrikesAnEnemyInItsWayThatIsNotItsTarget) {
    withTokens(2, 1, 0, 0);
    eng::ObjectRef target, bystander;
    bootArranged([&] {
        clearEnemies();
        target = enemy(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 2.0f}, "Enemy0");
        bystander = enemy(TYPE_PLAYER::ATK_FAR, 0, {-2.2f, 0.77f, 3.0f}, "Enemy1");
        sturdy(target);
        sturdy(bystander);
    });
    inert(gm().listAllPlayer.at(0));
    press("PressFight");
    press("PressRobotSkill");
    while (named("BulletRobot_Left").empty()) engine->runFrame();
    const eng::ObjectRef bullet = named("BulletRobot_Left")[0];
    // Confirms the aim before the bystander is moved, so the strike below is known to land on a
    // unit the bullet was not sent after.
    ASSERT_EQ(bullet->getComponent<game::BulletRobot>()->target, target);
    // The bystander steps under the bullet's path, just ahead of it.
    bystander->setPosition({bullet->position().x, 0.77f, bullet->position().z + 0.3f});
    const float full = pc(bystander).currentHp;
    engine->runFrames(2);
    EXPECT_FALSE(bullet) << "the bullet struck";
    EXPECT_LT(pc(bystander).currentHp, full);
    // Had either bullet of the volley passed the bystander and struck the target, its health would
    // be below full.
    EXPECT_FLOAT_EQ(pc(target).currentHp, pc(target).MaxHP) << "both bullets met the bystander first";
}

TEST_F(SkillsTest, ACoinBoxLosesHealthToRobotBulletsButPaysNothingAndIsNeverFrozen) {
    withTokens(2, 1, 0, 1);
    eng::ObjectRef box;
    bootArranged([&] {
        clearEnemies();
        box = coinBox(0, {0.0f, game::kCoinBoxHeight, 0.8f});
    });
    inert(gm().listAllPlayer.at(0));
    press("PressFight");
    // The freeze is called before the robot, so it is in force when the bullets land.
    press("PressDongBangSkill");
    press("PressRobotSkill");
    const float full = pc(box).currentHp;
    engine->runFor(1.1);  // the first volley has landed, the second is not fired yet
    // Two bullets make a volley, so 0.8 times 0.8 leaves 0.64 of the health. The tolerance scales
    // with the box's full health.
    EXPECT_NEAR(pc(box).currentHp, full * 0.64f, full * 1e-5f);
    EXPECT_EQ(gm().coinGame, 1000);
    EXPECT_EQ(context.constance.COIN_GET_IN_LEVEL, 0);
    EXPECT_FALSE(shown(pc(box).GiftCoin_Txt->objectRef()));
    // The freeze on the enemies as a whole is on, so the next two checks show that the box is
    // exempt, not that the skill failed to start.
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
    EXPECT_FALSE(pc(box).DongBangPlayer);
    EXPECT_EQ(named("EffectDongBang(Clone)").size(), 0u);
}

TEST_F(SkillsTest, TheRobotGivesItsButtonBackWhenItLeavesAndCanBeCalledAgain) {
    context.noAds = true;
    // There is no robot token, so both calls rely on noAds.
    withTokens(2, 0, 0, 0);
    bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {0.0f, 0.77f, 3.0f}, true);
    inert(gm().listAllPlayer.at(0));
    press("PressFight");
    press("PressRobotSkill");
    EXPECT_FALSE(engine->ui().click(*engine->find("PressRobotSkill").get()));
    engine->runFor(2.9);
    EXPECT_FALSE(button("PressRobotSkill").interactable);
    // Brings the total to 3.05 s, just past the robot's stay. Its button comes back once it is
    // gone, unlike the plane's, which returns while the plane is still leaving.
    engine->runFor(0.15);
    EXPECT_TRUE(named("Robot(Clone)").empty());
    EXPECT_TRUE(button("PressRobotSkill").interactable);
    press("PressRobotSkill");
    EXPECT_EQ(named("Robot(Clone)").size(), 1u);
}

}  // namespace
