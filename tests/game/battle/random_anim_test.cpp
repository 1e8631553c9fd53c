#include "game/battle/random_anim.h"

#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "game/battle/skills/robot_control.h"
#include "game/support/game_scene_fixture.h"

namespace {

// The robot dances one of its five dances, drawn anew for every robot.
TEST_F(GameSceneTest, EveryRobotDancesOneOfFiveDancesAndAllFiveComeUp) {
    boot();
    std::set<std::string> dances;
    for (int i = 0; i < 40; ++i) {
        const eng::ObjectRef robot = engine->spawn(gm().Robot, {0.0f, 1.6f, -1.2f}, glm::quat(1, 0, 0, 0));
        robot->getComponent<game::RobotControl>()->setEnabled(false);  // only the dance matters here
        engine->runFrame();
        const std::string state = robot->getComponent<eng::Animator>()->currentState();
        EXPECT_EQ(state.rfind("Dancing_", 0), 0u) << state;
        dances.insert(state);
        engine->destroy(robot);
    }
    EXPECT_EQ(dances, (std::set<std::string>{"Dancing_1", "Dancing_2", "Dancing_3", "Dancing_4", "Dancing_5"}));
}

}  // namespace
