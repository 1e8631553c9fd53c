/*
 * Drives the real game scene through its own buttons and checks the battle speed in three places
 * that must agree: the saved "BattleSpeed" setting, the label on the switch and the steps per
 * frame in the shared step rate. Each test writes its settings before booting the scene, then
 * presses the fight button and runs a frame before it looks at the switch. Outside a running fight
 * the rate must read 1, whatever is saved.
 */
#include "game/battle/battle_speed.h"

#include "engine/time/step_rate.h"
#include "engine/ui/ui_text.h"
#include "game/battle/battle_fixture.h"

namespace {

// The speed switch on the real scene, with the loop's step rate handed over as the
// app does.
class BattleSpeedTest : public BattleTest {
protected:
    BattleSpeedTest() { engine->setService<eng::StepRate>(&rate); }

    // A missing button, label or text component gives "<no label>", so a comparison fails with a
    // readable value instead of a null dereference.
    std::string speedLabel() {
        eng::ObjectRef button = engine->find("PressBattleSpeed");
        eng::ObjectRef label = button ? button->findChild("Label") : eng::ObjectRef();
        const auto* t = label ? label->getComponent<eng::UiText>() : nullptr;
        return t != nullptr ? t->text : "<no label>";
    }

    eng::StepRate rate;
};

TEST_F(BattleSpeedTest, TheSavedSpeedCountsOnlyDuringTheFight) {
    // Only an integer 2 doubles the fight. 7 is not clamped down to 2, -2 is not taken by its
    // size, and the string "2" is not parsed; all three give one step and "x1".
    const struct {
        const char* name;
        std::function<void(eng::SettingsStore&)> save;
        int fightSteps;
        const char* label;
    } cases[] = {
        {"never chosen", [](eng::SettingsStore&) {}, 1, "x1"},
        {"double", [](eng::SettingsStore& p) { p.setInt("BattleSpeed", 2); }, 2, "x2"},
        {"normal", [](eng::SettingsStore& p) { p.setInt("BattleSpeed", 1); }, 1, "x1"},
        {"a garbage number", [](eng::SettingsStore& p) { p.setInt("BattleSpeed", 7); }, 1, "x1"},
        {"a negative number", [](eng::SettingsStore& p) { p.setInt("BattleSpeed", -2); }, 1, "x1"},
        {"text instead of a number", [](eng::SettingsStore& p) { p.setString("BattleSpeed", "2"); }, 1, "x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings carry over between the cases, so without this "never chosen" would not be
        // guaranteed an absent key.
        prefs().deleteKey("BattleSpeed");
        returning(5, "2,0,near,6_1,0,far,6");
        c.save(prefs());
        boot();
        EXPECT_FALSE(engine->find("PressBattleSpeed")) << "no switch on the board";
        EXPECT_EQ(rate.stepsPerFrame(), 1);
        press("PressFight");
        engine->runFrame();
        ASSERT_TRUE(engine->find("PressBattleSpeed"));
        EXPECT_EQ(speedLabel(), c.label);
        EXPECT_EQ(rate.stepsPerFrame(), c.fightSteps);
        fightUntilResult(120.0);
        ASSERT_TRUE(gm().isWinGame || gm().isLoseGame);
        engine->runFrame();
        EXPECT_FALSE(engine->find("PressBattleSpeed")) << "gone with the fight";
        EXPECT_EQ(rate.stepsPerFrame(), 1) << "the result and its panel keep real time";
    }
}

TEST_F(BattleSpeedTest, TheSwitchTogglesTheSpeedAndRemembersIt) {
    returning(5, "2,0,near,6");
    boot();
    press("PressFight");
    engine->runFrame();
    const struct {
        int saved, steps;
        // Starts from no saved speed, so the first press goes to 2. The odd number of presses ends
        // on 2, which the reload below can tell from the default of 1.
        const char* label;
    } presses[] = {{2, 2, "x2"}, {1, 1, "x1"}, {2, 2, "x2"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.label);
        press("PressBattleSpeed");
        EXPECT_EQ(prefs().getInt("BattleSpeed"), p.saved);
        EXPECT_EQ(speedLabel(), p.label);
        EXPECT_EQ(rate.stepsPerFrame(), p.steps);
    }
    // The next level starts at the speed chosen here.
    engine->loadSceneNow(game::kSceneGame);
    EXPECT_EQ(rate.stepsPerFrame(), 1) << "a scene that is gone asks for nothing";
    engine->runFor(1.0);
    press("PressFight");
    engine->runFrame();
    EXPECT_EQ(speedLabel(), "x2");
    EXPECT_EQ(rate.stepsPerFrame(), 2);
}

TEST_F(BattleSpeedTest, TheRobotTutorialHoldsTheFightAtNormalSpeed) {
    returning(2, "2,0,near,0");
    // Must follow returning(), which sets TutorialSkill to 1.
    prefs().setInt("TutorialSkill", 0);
    prefs().setInt("SkillRobot", 1);
    // With 2 saved, a rate of 1 below can only come from the hold.
    prefs().setInt("BattleSpeed", 2);
    boot();
    press("PressFight");
    engine->runFrame();
    ASSERT_FALSE(gm().isStartFight) << "the tutorial waits for the robot";
    EXPECT_FALSE(engine->find("PressBattleSpeed"));
    EXPECT_EQ(rate.stepsPerFrame(), 1);
    press("PressRobotSkill");
    engine->runFrame();
    EXPECT_EQ(rate.stepsPerFrame(), 2);
}

}  // namespace
