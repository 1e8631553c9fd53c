// Where a carried hero lands is where the player's finger is on the drawn board: the
// mouse goes through the window's own input path (SDL events into the input router),
// the board is drawn with SDL's software renderer, and which cell lights up is read
// from the drawn frame. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "frontend/support/scene.h"
#include "frontend/support/window_mouse.h"
#include "frontend/world/world_renderer.h"
#include "game/board/drag_player.h"
#include "game/board/item_grid_control.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace {

using Rgb = uint32_t;

int distance(Rgb a, Rgb b) {
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu)));
    return d;
}

constexpr int kSameColour = 8;

std::string boardScript(const std::string& heroes) {
    return "seed 3\n"
           "prefs-set FirstGame int 1\n"
           "prefs-set Tutorial int 1\n"
           "prefs-set ListContainerPlayer string " +
           heroes +
           "\n"
           "load SceneGame\n"
           "wait 1\n";
}

std::string cellName(glm::ivec2 c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// The board of a scene, drawn, with what each cell looks like plain and lit.
class DrawnBoard {
public:
    explicit DrawnBoard(frontend_test::Scene& scene) : scene_(scene), world_(scene.renderer(), scene.log()) {}

    // Learns how each cell looks plain and lit, before litCells() is asked.
    void calibrate() {
        game::GameManager& gm = manager();
        // Calibrate on the cell's near part, which a lifted hero (drawn over the
        // finger's cell and the one behind it) leaves in sight.
        const frontend_test::Picture plain = scene_.draw(world_);
        for (auto& column : gm.GameGrid) {
            for (auto& c : column) c->getComponent<game::ItemGridControl>()->SelectedItem();
        }
        const frontend_test::Picture lit = scene_.draw(world_);
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                const size_t at = sample({c, r});
                plain_[c][r] = plain[at];
                lit_[c][r] = lit[at];
                EXPECT_GT(distance(plain_[c][r], lit_[c][r]), 2 * kSameColour) << "cell " << cellName({c, r});
                gm.GameGrid[static_cast<size_t>(c)][static_cast<size_t>(r)]
                    ->getComponent<game::ItemGridControl>()
                    ->UnSelectItem();
            }
        }
    }

    game::GameManager& manager() { return *game::GameContext::of(scene_.engine()).gameManager.get(); }
    eng::SceneObject& cell(glm::ivec2 c) {
        return *manager().GameGrid[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].get();
    }
    // The screen point the front end draws a world point at.
    glm::vec2 screen(glm::vec3 world) {
        const glm::vec3 s = scene_.engine().mainCamera()->worldToScreen(world);
        return {s.x, s.y};
    }
    // The middle of the cell's ground as drawn.
    glm::vec2 centre(glm::ivec2 c) { return screen(cell(c).position()); }

    // The cells that look lit in a fresh drawing, by name.
    std::string litCells() {
        const frontend_test::Picture pic = scene_.draw(world_);
        std::string names;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                const Rgb p = pic[sample({c, r})];
                if (distance(p, lit_[c][r]) <= kSameColour) names += cellName({c, r});
            }
        }
        return names;
    }

private:
    // Off to the side of the cell's near part: clear of a hero standing on the cell
    // in front, and of one carried over the cell in front (drawn over this one).
    size_t sample(glm::ivec2 c) { return scene_.pixel(cell(c).position() + glm::vec3(-0.38f, 0.0f, -0.3f)); }

    frontend_test::Scene& scene_;
    frontend::WorldRenderer world_;
    Rgb plain_[5][3]{};
    Rgb lit_[5][3]{};
};

game::PlayerController& onlyHero(game::GameManager& gm) {
    EXPECT_EQ(gm.listAllPlayer.size(), 1u);
    return *gm.listAllPlayer.front()->getComponent<game::PlayerController>();
}

// A warrior is pressed where it is drawn and carried, button held, to the middle
// of every cell in turn, as drawn; the cell lit while it is held there and the cell
// it stands on after the release are that cell.
TEST(BoardDrop, TheCellUnderTheFingerLightsAndTakesTheHero) {
    frontend_test::Scene scene(boardScript("2,0,near,0"));
    ASSERT_TRUE(scene.ok());
    frontend_test::WindowMouse mouse(scene.engine(), {540, 960});
    scene.engine().runFrame();
    DrawnBoard board(scene);
    board.calibrate();
    game::GameManager& gm = board.manager();

    std::vector<glm::ivec2> targets;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) targets.push_back({c, r});
    }
    std::rotate(targets.begin(), targets.begin() + 3, targets.end());  // start away from (2,0)
    targets.push_back(targets.back());                                 // and end with a drop back onto its own cell
    for (const glm::ivec2 target : targets) {
        game::PlayerController& hero = onlyHero(gm);
        const glm::vec2 from = board.screen(hero.object().position());
        const glm::vec2 to = board.centre(target);
        mouse.down(from);
        mouse.glide(from, to, 8, 3);
        EXPECT_EQ(board.litCells(), cellName(target)) << "held over " << cellName(target);
        mouse.up(to);
        scene.engine().runFrames(2);

        game::PlayerController& landed = onlyHero(gm);
        EXPECT_EQ(cellName({landed.indexColumn, landed.indexRow}), cellName(target));
        const glm::vec3 at = landed.object().position(), cellAt = board.cell(target).position();
        EXPECT_NEAR(at.x, cellAt.x, 1e-4f);
        EXPECT_NEAR(at.z, cellAt.z, 1e-4f);
        EXPECT_NEAR(at.y, 0.77f, 1e-4f) << "a hero stands at its own height again";
        EXPECT_EQ(board.litCells(), "") << "after the drop on " << cellName(target);
    }
}

// The lowest part of a hero's drawn body lies inside its cell's drop volume as the
// camera sees it; a press there still picks the hero, whatever its size.
TEST(BoardDrop, APressOnTheLowPartOfAHeroPicksIt) {
    for (const int level : {0, 4, 9}) {
        frontend_test::Scene scene(boardScript("2,1,near," + std::to_string(level)));
        ASSERT_TRUE(scene.ok());
        frontend_test::WindowMouse mouse(scene.engine(), {540, 960});
        scene.engine().runFrame();
        DrawnBoard board(scene);
        game::PlayerController& hero = onlyHero(board.manager());
        eng::SceneObject& heroObject = hero.object();
        const float s = heroObject.lossyScale().y;
        // The front rim of the stand it stands on.
        const glm::vec3 low = heroObject.position() + glm::vec3(0.0f, -0.43f * s, -0.19f * s);
        const glm::vec2 press = board.screen(low);

        // That point is drawn as the hero, not as the ground...
        frontend::WorldRenderer world(scene.renderer(), scene.log());
        const frontend_test::Picture withHero = scene.draw(world);
        heroObject.setActive(false);
        const frontend_test::Picture without = scene.draw(world);
        heroObject.setActive(true);
        const size_t at = scene.pixel(low);
        EXPECT_GT(distance(withHero[at], without[at]), 2 * kSameColour) << "level " << level;
        // ...and the cell's volume is what the pointer's ray meets first there.
        const auto hits = scene.engine().physics().raycastAll(scene.engine().mainCamera()->screenPointToRay(press));
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front().object->compareTag("Grid"))
            << "level " << level << ": " << hits.front().object->name();

        mouse.down(press);
        const game::DragPlayer& drag = *game::GameContext::of(scene.engine()).dragPlayer.get();
        EXPECT_TRUE(drag.isMouseDragging) << "level " << level;
        EXPECT_EQ(drag.target, heroObject.ref()) << "level " << level;
        EXPECT_TRUE(hero.isSelected) << "level " << level;
        mouse.up(press);
        scene.engine().runFrames(2);
        EXPECT_EQ(cellName({hero.indexColumn, hero.indexRow}), "(2,1)") << "a press and release leaves it where it was";
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
