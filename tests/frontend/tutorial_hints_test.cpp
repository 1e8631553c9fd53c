// The first-run hints as the player sees them: the hand's fingertip on the thing to
// press or the cell to drop on, the words in one line inside the screen and clear of
// every unit, at several screen shapes; during a fight and when the rules leave two
// on, the drawing shows no hint or only one. Drawn with SDL's software renderer.
// Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/support/scene.h"
#include "frontend/viewport.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace {

using Rgb = uint32_t;
int red(Rgb c) { return static_cast<int>((c >> 16) & 0xffu); }
int green(Rgb c) { return static_cast<int>((c >> 8) & 0xffu); }
int blue(Rgb c) { return static_cast<int>(c & 0xffu); }
// The hand is white; the words are gold (strong red and green, little blue).
bool handWhite(Rgb c) { return red(c) > 225 && green(c) > 225 && blue(c) > 225; }
bool wordsGold(Rgb c) { return red(c) > 200 && green(c) > 150 && blue(c) < 130; }

struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
    bool empty() const { return min.x > max.x; }
    void add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// The first start of a player with coins to spare (so no purchase asks for a video).
const char* const kFirstRun =
    "seed 1\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set mCoin string 500\n"
    "prefs-set ListContainerPlayer string 2,0,near,0\n"
    "prefs-set ListUnlockedPlayerNear string 0\n"
    "prefs-set ListUnlockedPlayerFar string 0\n"
    "load SceneGame\n"
    "wait 1\n";
const char* const kSecondStep =
    "seed 1\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 0\n"
    "prefs-set StepTutorial int 2\n"
    "prefs-set mCoin string 500\n"
    "prefs-set ListContainerPlayer string 2,2,near,0_1,0,far,0\n"
    "prefs-set ListUnlockedPlayerNear string 0\n"
    "prefs-set ListUnlockedPlayerFar string 0\n"
    "load SceneGame\n"
    "wait 1\n";

// Each start leads through its hints one after the other: the commands played
// before each hint is looked at.
struct Step {
    const char* hint;
    const char* before;
};
struct Start {
    const char* script;
    std::vector<Step> steps;
};
const Start kStarts[] = {
    {kFirstRun,
     {{"Tutorial1_BuyArcher", ""},
      {"Tutorial1_DragWarrior", "press PressCreatePlayerFar\nwait 1\n"},
      {"Tutorial1_Fight", "drag-cell 2 0 2 2\nwait 1\n"}}},
    {kSecondStep, {{"Tutorial2_BuyWarrior", ""}, {"Tutorial2_Merge", "press PressCreatePlayerNear\nwait 1\n"}}},
};

// One hint drawn on a screen of the viewport's size: its pixels are those that
// change when it is switched off (nothing else moves between the two drawings).
class DrawnHint {
public:
    DrawnHint(frontend_test::Scene& scene, frontend::FramePainter& painter, const frontend::Viewport& viewport,
              const std::string& hint)
        : scene_(scene), viewport_(viewport), painter_(painter) {
        scene_.engine().setScreenSize(viewport.size());
        scene_.engine().runFrame();  // the hints follow the new screen
        eng::SceneObject* h = scene_.object(hint);
        EXPECT_TRUE(h != nullptr && h->activeSelf()) << hint << " is shown by the rules";
        if (h == nullptr) return;
        on_ = draw();
        h->setActive(false);
        off_ = draw();
        h->setActive(true);
        const eng::Rect text = h->findChild("Text")->getComponent<eng::UiRect>()->screenRect();
        textBox_.add(text.min());
        textBox_.add(text.max());
        std::vector<bool> wordRows(static_cast<size_t>(viewport.height), false);
        for (int y = 0; y < viewport.height; ++y) {
            for (int x = 0; x < viewport.width; ++x) {
                const size_t i = index({x, y});
                if (on_[i] == off_[i]) continue;
                ++changed_;
                const bool inText = text.contains({static_cast<float>(x), static_cast<float>(y)});
                if (handWhite(on_[i]) && !inText) hand_.add({x, y});
                if (wordsGold(on_[i]) && inText) {
                    words_.add({x, y});
                    wordRows[static_cast<size_t>(y)] = true;
                }
                // The fingertip: the topmost white pixel of the hand.
                if (handWhite(on_[i]) && !inText && (tip_.x < 0 || y < tip_.y)) tip_ = {x, y};
            }
        }
        // Lines of words: runs of rows with gold in them, apart by rows without.
        for (int y = 0; y < viewport.height; ++y) {
            if (wordRows[static_cast<size_t>(y)] && (y == 0 || !wordRows[static_cast<size_t>(y - 1)])) ++lines_;
        }
    }

    int changed() const { return changed_; }
    glm::vec2 tip() const { return tip_; }
    const Box& hand() const { return hand_; }
    const Box& words() const { return words_; }
    const Box& textBox() const { return textBox_; }
    int lines() const { return lines_; }
    const frontend_test::Picture& withoutHint() const { return off_; }
    size_t index(glm::ivec2 p) const {
        return static_cast<size_t>(p.y + viewport_.y) * static_cast<size_t>(scene_.width()) +
               static_cast<size_t>(p.x + viewport_.x);
    }

private:
    frontend_test::Picture draw() {
        scene_.paintOver(0);
        painter_.draw(viewport_);
        painter_.endFrame();
        return scene_.read();
    }

    frontend_test::Scene& scene_;
    frontend::Viewport viewport_;
    frontend::FramePainter& painter_;
    frontend_test::Picture on_, off_;
    int changed_ = 0;
    int lines_ = 0;
    glm::vec2 tip_{-1.0f};
    Box hand_, words_, textBox_;
};

// A scene's frame painter (its sprites and letters are made once).
struct Painter {
    explicit Painter(frontend_test::Scene& scene) : ads(scene.engine()), frame(scene.renderer(), scene.engine(), ads) {}
    frontend::AdOverlay ads;
    frontend::FramePainter frame;
};

glm::vec2 screenOf(eng::Engine& engine, glm::vec3 world) {
    const glm::vec3 s = engine.mainCamera()->worldToScreen(world);
    return {s.x, s.y};
}

Box screenBox(const eng::SceneObject& ui) {
    const eng::Rect r = ui.getComponent<eng::UiRect>()->screenRect();
    Box b;
    b.add(r.min());
    b.add(r.max());
    return b;
}

// Where every unit (hero or enemy) is drawn: its stand, its body and the bar and
// level over its head.
std::vector<Box> unitBoxes(eng::Engine& engine) {
    std::vector<Box> boxes;
    engine.forEachObject(
        [&](eng::SceneObject& o) {
            if (o.getComponent<game::PlayerController>() == nullptr) return;
            const glm::vec3 s = o.lossyScale();
            Box b;
            for (float x : {-0.25f, 0.25f}) {
                for (float z : {-0.25f, 0.25f}) b.add(screenOf(engine, o.position() + glm::vec3(x, -0.45f, z) * s));
                b.add(screenOf(engine, o.position() + glm::vec3(x, 0.85f, 0.0f) * s));
            }
            boxes.push_back(b);
        },
        false);
    return boxes;
}

// The warrior of the board's twins that stands furthest back.
const eng::SceneObject* backTwin(game::GameManager& gm) {
    const eng::SceneObject* best = nullptr;
    for (const eng::ObjectRef& h : gm.listAllPlayer) {
        const auto* pc = h->getComponent<game::PlayerController>();
        if (pc->typePlayer != game::TYPE_PLAYER::ATK_NEAR) continue;
        if (best == nullptr || pc->indexRow > best->getComponent<game::PlayerController>()->indexRow) best = h.get();
    }
    return best;
}

TEST(TutorialHints, HandAndWordsPointAtTheTargetOnEveryScreenShape) {
    // The game's own shape, a wider window (the game letterboxed in it), a taller
    // screen (the canvas grows upwards) and a larger window (drawn larger).
    const frontend::Viewport shapes[] = {{0, 0, 540, 960},
                                         frontend::Viewport::letterbox(800, 960),
                                         {0, 0, 540, 1170},
                                         frontend::Viewport::letterbox(800, 1170)};
    for (const Start& start : kStarts) {
        frontend_test::Scene scene(start.script, 800, 1170);
        ASSERT_TRUE(scene.ok());
        Painter painter(scene);
        for (const Step& step : start.steps) {
            scene.run(step.before);
            eng::Engine& engine = scene.engine();
            game::GameManager& gm = *game::GameContext::of(engine).gameManager.get();
            for (const frontend::Viewport& v : shapes) {
                const std::string where =
                    std::string(step.hint) + " on " + std::to_string(v.width) + "x" + std::to_string(v.height);
                DrawnHint drawn(scene, painter.frame, v, step.hint);
                ASSERT_GT(drawn.changed(), 0) << where;
                ASSERT_FALSE(drawn.hand().empty()) << where;
                ASSERT_FALSE(drawn.words().empty()) << where;
                const float scale = engine.ui().canvasScale();

                // The fingertip is on the target.
                const std::string name = step.hint;
                if (name == "Tutorial1_DragWarrior" || name == "Tutorial2_Merge") {
                    const eng::SceneObject* target =
                        name == "Tutorial2_Merge" ? backTwin(gm) : scene.object("Ground (2,2)");
                    ASSERT_NE(target, nullptr) << where;
                    const glm::vec2 expected = screenOf(engine, target->position());
                    EXPECT_LE(glm::length(drawn.tip() - expected), 5.0f * scale) << where;
                } else {
                    const char* button = name == "Tutorial1_Fight"       ? "PressFight"
                                         : name == "Tutorial1_BuyArcher" ? "PressCreatePlayerFar"
                                                                         : "PressCreatePlayerNear";
                    const Box b = screenBox(*scene.object(button));
                    EXPECT_TRUE(drawn.tip().x > b.min.x && drawn.tip().x < b.max.x && drawn.tip().y > b.min.y &&
                                drawn.tip().y < b.max.y)
                        << where;
                    // The hand leaves the price and the label's letters in sight.
                    if (name == "Tutorial1_Fight") {
                        Box letters;  // the label's white letters, drawn without the hint
                        for (int y = static_cast<int>(b.min.y); y < static_cast<int>(b.max.y); ++y) {
                            for (int x = static_cast<int>(b.min.x); x < static_cast<int>(b.max.x); ++x) {
                                if (handWhite(drawn.withoutHint()[drawn.index({x, y})])) letters.add({x, y});
                            }
                        }
                        ASSERT_FALSE(letters.empty()) << where;
                        EXPECT_FALSE(drawn.hand().overlaps(letters)) << where;
                    } else {
                        const std::string price = name == "Tutorial1_BuyArcher" ? "CoinBuyFar_Txt" : "CoinBuyNear_Txt";
                        EXPECT_FALSE(drawn.hand().overlaps(screenBox(*scene.object(price)))) << where;
                    }
                }

                // The words: one line, inside the screen, over no unit.
                const Box& w = drawn.words();
                EXPECT_EQ(drawn.lines(), 1) << where << ": the words wrap";
                EXPECT_GE(w.min.x, 4.0f * scale) << where;
                EXPECT_LE(w.max.x, static_cast<float>(v.width) - 4.0f * scale) << where;
                EXPECT_GE(w.min.y, 0.0f) << where;
                for (const Box& unit : unitBoxes(engine))
                    EXPECT_FALSE(w.overlaps(unit)) << where << ": words over a unit";
                EXPECT_FALSE(w.overlaps(drawn.hand())) << where;
            }
        }
    }
}

TEST(TutorialHints, NoBoardHintIsDrawnWhileAFightRuns) {
    frontend_test::Scene scene(kSecondStep);
    ASSERT_TRUE(scene.ok());
    scene.run("press PressCreatePlayerNear\nwait 1\n");
    Painter painter(scene);
    const frontend::Viewport v{0, 0, 540, 960};
    EXPECT_GT(DrawnHint(scene, painter.frame, v, "Tutorial2_Merge").changed(), 0) << "drawn before the fight";

    scene.run("press PressFight\nwait 1\n");
    ASSERT_TRUE(game::GameContext::of(scene.engine()).gameManager->isStartFight);
    // The rules leave the hint on; the drawing leaves it out.
    DrawnHint during(scene, painter.frame, v, "Tutorial2_Merge");
    EXPECT_EQ(during.changed(), 0);
}

TEST(TutorialHints, WhenTheRulesLeaveTwoHintsOnOneHandIsDrawn) {
    // After the drop the Fight hint shows; a second archer bought then brings the drag
    // hint back as well, by the rules.
    frontend_test::Scene scene(kFirstRun);
    ASSERT_TRUE(scene.ok());
    scene.run("press PressCreatePlayerFar\nwait 1\ndrag-cell 2 0 2 2\nwait 1\n");
    scene.run("press PressCreatePlayerFar\nwait 1\n");
    ASSERT_TRUE(scene.object("Tutorial1_DragWarrior")->activeSelf());
    ASSERT_TRUE(scene.object("Tutorial1_Fight")->activeSelf());
    Painter painter(scene);
    const frontend::Viewport v{0, 0, 540, 960};
    const DrawnHint fight(scene, painter.frame, v, "Tutorial1_Fight");
    const DrawnHint drag(scene, painter.frame, v, "Tutorial1_DragWarrior");
    EXPECT_GT(fight.changed(), 0);
    EXPECT_EQ(drag.changed(), 0) << "only one of the two is drawn";
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
