/*
 * Plays the sandbox scene through the pointer and checks how the hero is picked up, dragged and
 * dropped. The tests turn world points into screen points with the main camera, feed them to the
 * pointer and run frames, so that the scene can act on them. The result is read from the HeroDrag
 * component, the hero's position and the highlights of the cells. The last test runs a script
 * instead and checks the coin text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/sandbox/hero_drag.h"
#include "app/sandbox/sandbox_cell.h"
#include "app/sandbox/sandbox_scene.h"
#include "app/support/sandbox_fixture.h"
#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_system.h"

namespace {

class ScriptSandboxTest : public SandboxTest {
protected:
    glm::vec2 screenOf(const glm::vec3& world) {
        const glm::vec3 s = engine.mainCamera()->worldToScreen(world);
        return {s.x, s.y};
    }
    glm::vec3 heroPoint(int column, int row) {
        return app::sandboxCellPosition(column, row) + glm::vec3(0.0f, app::kSandboxHeroHeight, 0.0f);
    }
    // Names of the highlighted cells, in tree order.
    std::string highlighted() {
        // Joining the names lets one comparison show that the expected cell is lit and no other.
        // Each object tagged Grid has to carry a SandboxCell, as the component is used directly.
        std::string names;
        for (const eng::ObjectRef& cell : engine.findAllWithTag("Grid")) {
            if (cell->getComponent<app::SandboxCell>()->highlighted()) names += cell->name() + ";";
        }
        return names;
    }
    eng::SceneObject& hero() { return object("hero"); }
};

TEST_F(ScriptSandboxTest, TheCellUnderTheDraggedHeroLightsUpUntilTheDrop) {
    eng::Pointer& pointer = engine.pointer();
    pointer.feedDown(screenOf(heroPoint(2, 0)));
    engine.runFrame();
    ASSERT_TRUE(hero().getComponent<app::HeroDrag>()->dragging());
    // The finger goes to the cell as it is drawn.
    pointer.feedMove(screenOf(app::sandboxCellPosition(1, 1)));
    engine.runFrames(3);
    EXPECT_EQ(highlighted(), "Ground (1,1);");

    pointer.feedUp(screenOf(app::sandboxCellPosition(1, 1)));
    engine.runFrame();
    EXPECT_EQ(highlighted(), "");
    EXPECT_FALSE(hero().getComponent<app::HeroDrag>()->dragging());
    // The pointer aimed at the ground of the cell, but the hero comes to rest kSandboxHeroHeight
    // above it.
    EXPECT_EQ(hero().position(), heroPoint(1, 1));
}

TEST_F(ScriptSandboxTest, DroppedOffTheBoardTheHeroGlidesBackToItsCell) {
    const glm::vec3 home = hero().position();
    const glm::vec3 offBoard(0.0f, app::kSandboxHeroHeight, -0.5f);
    eng::Pointer& pointer = engine.pointer();
    pointer.feedDown(screenOf(home));
    engine.runFrame();
    pointer.feedMove(screenOf(glm::vec3(offBoard.x, 0.0f, offBoard.z)));  // the ground there
    engine.runFrames(2);
    // The place comes from a projection to the screen and back, so it is compared with a
    // tolerance, unlike the exact return home below.
    EXPECT_NEAR(hero().position().z, offBoard.z, 1e-3f);
    EXPECT_EQ(highlighted(), "");

    pointer.feedUp(screenOf(glm::vec3(offBoard.x, 0.0f, offBoard.z)));
    engine.runFrame();  // the release: the glide starts
    engine.runFrame();
    const float afterOneFrame = hero().position().z;
    EXPECT_LT(afterOneFrame, offBoard.z);  // on its way back...
    EXPECT_GT(afterOneFrame, home.z);      // ...not there yet
    engine.runFor(0.25);
    EXPECT_EQ(hero().position(), home);
}

TEST_F(ScriptSandboxTest, APanelOverTheHeroStopsThePickUp) {
    eng::SceneObject& panel = object("SettingPanel");
    panel.setActive(true);
    // The panel covers the middle of the screen; put the hero under it.
    const glm::vec3 under(0.0f, app::kSandboxHeroHeight, -2.4f);
    ASSERT_TRUE(engine.ui().blocksWorldPick(screenOf(under)));
    // The hero stands at the very point pressed, because a press that missed it would leave
    // dragging() false as well.
    hero().setPosition(under);
    engine.runFrame();

    engine.pointer().feedDown(screenOf(under));
    engine.runFrame();
    EXPECT_FALSE(hero().getComponent<app::HeroDrag>()->dragging());
}

TEST_F(ScriptSandboxTest, AddingCoinsSaturatesInsteadOfOverflowing) {
    // 2147483640 leaves room for 7 more below the 32-bit limit, so a larger addition has to stop
    // at 2147483647 and not wrap to a negative number.
    ASSERT_FALSE(run("prefs-set coins int 2147483640\nload Sandbox\npress PressAddCoin\nprint-text Coin_Txt\n"));
    EXPECT_EQ(out.str(), "Coin_Txt: coins: 2147483647\n");
}

}  // namespace
