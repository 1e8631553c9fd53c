/*
 * Presses the three skill buttons with a token, with the no-ads switch and with neither, and
 * follows the press to what it costs and grants. Tokens are stored before the boot and shown as a
 * free label; without one the button carries a video icon and the press goes to the ad service,
 * whose next outcome a test can queue. The freeze is then followed through its five seconds,
 * through a win and through a new load of the scene.
 */
#include "game/battle/skills/skills_fixture.h"
#include "game/core/scene_names.h"

namespace {

using game::TYPE_PLAYER;
using game::TYPEREWARDVIDEO;
using platform::RewardedOutcome;

const char* const kKinds[] = {"Robot", "MayBay", "DongBang"};

TEST_F(SkillsTest, EachButtonShowsItsFreeLabelOrItsVideoIconAndIsInteractableAtLoad) {
    // The first argument is the level counted from 0, the rest the tokens for Robot, MayBay and
    // DongBang in the order of kKinds, so 1, 0, 1 gives the free row below.
    withTokens(2, 1, 0, 1);
    boot();
    press("PressFight");
    const bool free[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kKinds[i]);
        const std::string kind = kKinds[i];
        EXPECT_TRUE(shown(gm().listSkillBtn.at(i)));
        EXPECT_EQ(static_cast<bool>(engine->find("SkillTry" + kind + "_Txt")), free[i]);
        EXPECT_EQ(static_cast<bool>(engine->find("VideoAds" + kind)), !free[i]);
        EXPECT_TRUE(button("Press" + kind + "Skill").interactable);
    }
}

struct PayCase {
    const char* kind;
    const char* key;
    TYPEREWARDVIDEO purpose;
    const char* event;
};

class SkillPayment : public SkillsTest, public testing::WithParamInterface<PayCase> {};

// No token, no no-ads switch: the press asks for the skill's video and sends its
// event at once; a video closed early grants nothing; a watched one grants the skill.
TEST_P(SkillPayment, WithoutATokenTheSkillWaitsForItsVideo) {
    const PayCase& c = GetParam();
    // Events are dropped while analytics is not ready, so this is set before the press whose log
    // line is checked.
    context.constance.IS_COMPLETE_ANALYTICS = true;
    withTokens(2, 0, 0, 0);
    bootAgainstOne(TYPE_PLAYER::ATK_FAR, 0, {-2.2f, 0.77f, 3.0f}, true);
    inert(gm().listAllPlayer.at(0));
    engine->runFor(1.0);  // the ad service's first loads
    press("PressFight");
    const std::string name = std::string("Press") + c.kind + "Skill";

    // The queued outcome serves the first video; nothing is queued for the second press, whose
    // video plays to its end and grants the skill.
    adOutcomes.push(RewardedOutcome::Close);
    press(name);
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, c.purpose);
    EXPECT_EQ(ads->screenState().placement, c.key);
    EXPECT_TRUE(log.capturedContains(std::string("Analytics event: ") + c.event, eng::LogLevel::Info));
    engine->runFor(4.0);
    EXPECT_TRUE(named("Robot(Clone)").empty() && named("ObjectMayBay(Clone)").empty());
    EXPECT_FALSE(gm().IsDongBangAllEnemy);
    // An early close leaves the button usable, which is what allows the second press.
    EXPECT_TRUE(button(name).interactable);

    press(name);
    engine->runFor(4.0);  // watched to the end
    EXPECT_FALSE(button(name).interactable);
    const std::string kind = c.kind;
    EXPECT_EQ(named("Robot(Clone)").size(), kind == "Robot" ? 1u : 0u);
    EXPECT_EQ(gm().IsDongBangAllEnemy, kind == "DongBang");
    EXPECT_EQ(prefs().getInt(c.key, 0), 0);
    EXPECT_TRUE(engine->find("VideoAds" + kind));
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillPayment,
    testing::Values(PayCase{"Robot", "SkillRobot", TYPEREWARDVIDEO::SKILL_ROBOT, "Click_Skill_Robot"},
                    PayCase{"MayBay", "SkillMayBay", TYPEREWARDVIDEO::SKILL_MAYBAY, "Click_Skill_MayBay"},
                    PayCase{"DongBang", "SkillDongBang", TYPEREWARDVIDEO::SKILL_DONGBANG, "Click_Skill_DongBang"}),
    [](const testing::TestParamInfo<PayCase>& info) { return std::string(info.param.kind); });

TEST_F(SkillsTest, ATokenPaysOnceAndTheNoAdsSwitchPaysWithoutAVideo) {
    context.noAds = true;
    withTokens(2, 0, 1, 0);
    boot();
    press("PressFight");
    // The token is spent even though the no-ads switch is on: the stored 1 drops to 0 and the
    // video icon appears.
    press("PressMayBaySkill");
    EXPECT_EQ(prefs().getInt("SkillMayBay"), 0);
    EXPECT_TRUE(engine->find("VideoAdsMayBay"));
    press("PressDongBangSkill");  // no token: the switch pays at once
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, TYPEREWARDVIDEO::NONE);
    EXPECT_FALSE(log.capturedContains("Analytics event", eng::LogLevel::Info)) << "analytics not ready: dropped";
}

// The freeze bought with the no-ads switch, through the button.
TEST_F(SkillsTest, TheFreezeStopsTheEnemiesAtOnceAndLetsThemGoFiveSecondsLater) {
    context.noAds = true;
    withTokens(2, 0, 0, 0, "2,0,far,0");
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 3.0f}, true);
    sturdy(gm().listAllPlayer.at(0));
    press("PressFight");
    engine->runFor(0.5);
    press("PressDongBangSkill");
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
    // One frame runs before the position is read, so that the foe has taken up the freeze by then.
    engine->runFrame();
    const glm::vec3 held = foe->position();
    ASSERT_TRUE(pc(foe).DongBangPlayer);
    EXPECT_EQ(pc(foe).DongBangPlayer->parent(), foe);
    EXPECT_FALSE(animator(foe).enabled());
    EXPECT_FALSE(engine->ui().click(*engine->find("PressDongBangSkill").get()));

    engine->runFor(4.8);
    EXPECT_EQ(foe->position(), held);
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
    // 0.2 s more makes 5 s since the press, plus the one frame run above; at 4.8 s the flag was
    // still on.
    engine->runFor(0.2);
    EXPECT_FALSE(gm().IsDongBangAllEnemy);
    EXPECT_TRUE(button("PressDongBangSkill").interactable);
    engine->runFor(0.5);
    EXPECT_FALSE(pc(foe).DongBangPlayer);
    EXPECT_TRUE(named("EffectDongBang(Clone)").empty());
    EXPECT_TRUE(animator(foe).enabled());
    EXPECT_NE(foe->position(), held);
    press("PressDongBangSkill");  // a second freeze in the same battle
    EXPECT_TRUE(gm().IsDongBangAllEnemy);
}

TEST_F(SkillsTest, ABattleWonDuringAFreezeKeepsTheFlagAndTheNextLoadStartsWithoutIt) {
    withTokens(2, 0, 0, 1);
    const eng::ObjectRef foe = bootAgainstOne(TYPE_PLAYER::ATK_NEAR, 0, {0.0f, 0.77f, 3.0f});
    sturdy(gm().listAllPlayer.at(0));
    press("PressFight");
    press("PressDongBangSkill");
    engine->runFrame();
    pc(foe).currentHp = 0.0f;  // felled while frozen
    fightUntilResult(1.0);
    ASSERT_TRUE(gm().isWinGame);
    // 6 s is longer than a whole freeze, so a countdown still running would have cleared the flag
    // by now.
    engine->runFor(6.0);
    EXPECT_TRUE(gm().IsDongBangAllEnemy) << "the countdown stops with the outcome";

    // The won battle leaves the flag on, so the load has to clear it; otherwise the new enemies
    // would start frozen.
    engine->loadScene(game::kSceneGame);
    engine->runFor(1.0);
    EXPECT_FALSE(gm().IsDongBangAllEnemy);
    press("PressFight");
    engine->runFrames(2);
    for (const eng::ObjectRef& e : gm().listAllEnemy) {
        EXPECT_FALSE(pc(e).DongBangPlayer) << e->name();
        EXPECT_TRUE(animator(e).enabled()) << e->name();
    }
}

}  // namespace
