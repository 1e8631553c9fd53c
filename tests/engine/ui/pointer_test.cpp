/*
 * Checks how pointer input reaches buttons and panels: where a press lands, when press and release
 * make a click, and when the UI keeps the world behind it from being picked. A test builds a
 * UiScene, lays out rects, then either feeds the pointer and runs a frame or asks the UiSystem
 * directly. Clicks arrive through the button handlers, which append names to one shared list, so
 * its contents show both which buttons fired and in what order. Direct queries such as buttonAt
 * see a change of layout or active state at once, with no frame in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/ui.h"

namespace {

using glm::vec2;

// Both anchors are the same point, so size is the real size and position is the offset of the
// rect's middle from that point. Anchor (0.25, 0.5) with size 200x100 on the 540x960 screen is
// centred on 135,480 and covers x 35 to 235 and y 430 to 530.
eng::UiRect pinned(vec2 anchor, vec2 position, vec2 size) {
    return eng::UiRect(anchor, anchor, {0.5f, 0.5f}, position, size);
}

// The anchors span the whole parent and the size adds nothing to that span, so the rect stretches
// with its parent.
eng::UiRect fullScreen() { return eng::UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// Screen 540x960 at one pixel per canvas unit. Buttons log their name when clicked.
struct UiScene {
    UiScene() : engine(eng::EngineConfig{}, log) { log.setEchoToStderr(false); }

    eng::ObjectRef element(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent = {}) {
        eng::ObjectRef o = engine.createObject(name, parent);
        o->addComponent<eng::UiRect>(layout);
        return o;
    }

    // The handler keeps the address of this scene and its own copy of the name. The scene must
    // therefore stay where it was built, or clicks would be written to the wrong place.
    eng::ObjectRef button(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent = {}) {
        eng::ObjectRef o = element(name, layout, parent);
        o->addComponent<eng::UiButton>([this, name] { clicks.push_back(name); });
        return o;
    }

    eng::ObjectRef panel(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent = {}) {
        eng::ObjectRef o = element(name, layout, parent);
        o->addComponent<eng::UiPanel>();
        return o;
    }

    // Press and release are both fed before the one frame runs, so this relies on a tap within a
    // single frame counting as a click, which the first test below checks.
    void tap(vec2 at) {
        engine.pointer().feedDown(at);
        engine.pointer().feedUp(at);
        engine.runFrame();
    }

    // Members are destroyed in reverse order, so the engine goes first, while the log it was given
    // and the list its button handlers write to still exist.
    eng::Log log;
    std::vector<std::string> clicks;
    eng::Engine engine;
};

// Centred in the left and right halves of the screen (screen centres 135,480 and 405,480).
const vec2 kOnA{135, 480}, kOnB{405, 480}, kOnNothing{270, 100};

TEST(UiClick, NeedsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* name;
        // Needs at least two points, as the first and last are used for the press and the release.
        std::vector<vec2> path;  // down at the first point, moves, up at the last
        bool oneFrame;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tap over frames", {kOnA, kOnA}, false, {"A"}},
        {"tap within one frame", {kOnA, kOnA}, true, {"A"}},
        {"drag off and back", {kOnA, kOnNothing, kOnA}, false, {"A"}},
        {"press A, release B", {kOnA, kOnB}, false, {}},
        {"press A, release off", {kOnA, kOnNothing}, false, {}},
        {"press off, release A", {kOnNothing, kOnA}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        s.button("A", pinned({0.25f, 0.5f}, {0, 0}, {200, 100}));
        s.button("B", pinned({0.75f, 0.5f}, {0, 0}, {200, 100}));
        eng::Pointer& pointer = s.engine.pointer();
        pointer.feedDown(c.path.front());
        // In the one-frame case the release is fed before any frame has seen the press.
        if (!c.oneFrame) {
            s.engine.runFrame();
            EXPECT_TRUE(s.clicks.empty()) << "a press alone never clicks";
        }
        // Visits only the points between the first and last. A two-point path has none, so its
        // release comes without a move before it; the three-point path moves once, to its middle
        // point.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            pointer.feedMove(c.path[i]);
            s.engine.runFrame();
        }
        pointer.feedUp(c.path.back());
        s.engine.runFrame();
        // A further frame with no new input shows that a click is not delivered twice or late.
        s.engine.runFrame();
        EXPECT_EQ(s.clicks, c.expected);
    }
}

TEST(UiClick, HiddenOrNonInteractableButtonIgnoresClicks) {
    struct Case {
        const char* name;
        // Gets the button's object and its parent, so a case can switch off either one, or a
        // single component.
        std::function<void(eng::SceneObject& button, eng::SceneObject& parent)> switchOff;
        bool clickable;
    };
    const std::vector<Case> cases = {
        {"untouched", [](eng::SceneObject&, eng::SceneObject&) {}, true},
        {"object inactive", [](eng::SceneObject& b, eng::SceneObject&) { b.setActive(false); }, false},
        {"parent inactive", [](eng::SceneObject&, eng::SceneObject& p) { p.setActive(false); }, false},
        {"button disabled",
         [](eng::SceneObject& b, eng::SceneObject&) { b.getComponent<eng::UiButton>()->setEnabled(false); }, false},
        {"rect disabled",
         [](eng::SceneObject& b, eng::SceneObject&) { b.getComponent<eng::UiRect>()->setEnabled(false); }, false},
        {"not interactable",
         [](eng::SceneObject& b, eng::SceneObject&) { b.getComponent<eng::UiButton>()->interactable = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        eng::ObjectRef parent = s.element("Menu", fullScreen());
        eng::ObjectRef a = s.button("A", pinned({0.25f, 0.5f}, {0, 0}, {200, 100}), parent);
        // Happens before any frame has run, so the button is already switched off when the first
        // input arrives.
        c.switchOff(*a.get(), *parent.get());
        s.tap(kOnA);
        EXPECT_EQ(s.clicks.size(), c.clickable ? 1u : 0u);
        // The tap, the lookup and the direct click must agree on whether the button is live.
        EXPECT_EQ(s.engine.ui().buttonAt(kOnA) == a, c.clickable);
        // Clicks without the pointer. On a live button it runs the handler again, which is why the
        // count below goes from 1 to 2; otherwise it returns false and adds nothing.
        EXPECT_EQ(s.engine.ui().click(*a.get()), c.clickable);
        EXPECT_EQ(s.clicks.size(), c.clickable ? 2u : 0u);
    }
}

TEST(UiClick, ButtonsInATemplateAreNotLiveUntilSpawned) {
    UiScene s;
    eng::ObjectRef templ = s.engine.createTemplate("Popup");
    s.button("A", pinned({0.25f, 0.5f}, {0, 0}, {200, 100}), templ);
    // The button inside the template is a real object that can be found by name, yet neither the
    // tap nor the direct click may reach it.
    eng::ObjectRef inTemplate = templ->findChild("A");
    s.tap(kOnA);
    EXPECT_FALSE(s.engine.ui().click(*inTemplate.get()));
    EXPECT_TRUE(s.clicks.empty());

    eng::ObjectRef copy = s.engine.spawn(templ);
    s.tap(kOnA);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"A"});  // the handler was copied with the button
    // Comparing with the copy's own child proves that the spawned button answers, not the one in
    // the template at the same place.
    EXPECT_EQ(s.engine.ui().buttonAt(kOnA), copy->findChild("A"));
}

TEST(UiClick, TopmostButtonUnderThePointerWins) {
    UiScene s;
    // All three share y 480. A covers x 120 to 420, its child 220 to 320 and B 70 to 270. So x 250
    // lies in all of them, 150 in A and B, and 400 in A alone.
    eng::ObjectRef a = s.button("A", pinned({0.5f, 0.5f}, {0, 0}, {300, 300}));
    eng::ObjectRef child = s.button("Child", pinned({0.5f, 0.5f}, {0, 0}, {100, 100}), a);
    eng::ObjectRef b = s.button("B", pinned({0.5f, 0.5f}, {-100, 0}, {200, 200}));
    eng::UiSystem& ui = s.engine.ui();
    // B is a later root, so it is drawn over A and A's child.
    const vec2 centre{250, 480}, onlyA{400, 480}, left{150, 480};
    EXPECT_EQ(ui.buttonAt(centre), b);
    EXPECT_EQ(ui.buttonAt(left), b);
    EXPECT_EQ(ui.buttonAt(onlyA), a);
    s.tap(centre);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"B"});

    b->setActive(false);
    EXPECT_EQ(ui.buttonAt(centre), child);  // a child is drawn over its parent
    b->setActive(true);
    // A greyed-out button on top still covers what is below it.
    b->getComponent<eng::UiButton>()->interactable = false;
    // The result is empty rather than the child or A: a button that is not interactable still ends
    // the search.
    EXPECT_FALSE(ui.buttonAt(centre));
    s.tap(centre);
    // The list still holds just the click from the earlier tap.
    EXPECT_EQ(s.clicks, std::vector<std::string>{"B"});

    // Turned 90 degrees, the bar covers a tall strip instead of a wide one.
    b->setActive(false);
    // Covers x 70 to 470 and y 460 to 500, and as the latest root it is drawn over A. The point
    // 270,300 is above both it and A, whose top edge is at y 330.
    eng::ObjectRef bar = s.button("Bar", pinned({0.5f, 0.5f}, {0, 0}, {400, 40}));
    EXPECT_EQ(ui.buttonAt({420, 480}), bar);
    EXPECT_FALSE(ui.buttonAt({270, 300}));
    bar->getComponent<eng::UiRect>()->setRotationZ(90.0f);
    // After the turn the bar covers x 250 to 290 and y 280 to 680, so 270,300 is now inside it.
    EXPECT_EQ(ui.buttonAt({270, 300}), bar);
    // The turned bar no longer reaches x 420. That is exactly A's right edge, 270 + 150, so this
    // also relies on the edge counting as inside.
    EXPECT_EQ(ui.buttonAt({420, 480}), a);
}

// What a press lands on, worked out from the draw order: the topmost drawn element
// under the point whose object has a live button or panel; its button if it has a
// live, interactable one.
eng::ObjectRef takerByDrawOrder(eng::UiSystem& ui, vec2 at) {
    // The order runs from bottom to top, so walking it backwards meets the topmost rect first. An
    // object with two rects has an entry for each of them.
    const std::vector<eng::UiRect*> order = ui.drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const eng::SceneObject& o = (*it)->object();
        const eng::UiButton* button = nullptr;
        bool panel = false;
        for (const auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            // Only the first live button of an object counts; a second one matters once the first
            // is disabled.
            if (button == nullptr) button = dynamic_cast<const eng::UiButton*>(c.get());
            panel = panel || dynamic_cast<const eng::UiPanel*>(c.get()) != nullptr;
        }
        // Bare rects and images are passed over, so the search goes on to what is drawn below
        // them.
        if ((button == nullptr && !panel) || !(*it)->containsScreenPoint(at)) continue;
        // The first taker settles the answer even when it has no usable button. A panel or a
        // greyed-out button gives an empty result instead of letting the press through.
        return button != nullptr && button->interactable ? o.ref() : eng::ObjectRef();
    }
    return {};
}

// Buttons and panels made in another order than the tree's (moved under later
// parents), objects with two rects or with a panel and two buttons, switched off,
// greyed out and removed: at every point of a grid the press lands where the draw
// order says.
TEST(UiClick, ThePressLandsOnTheTopmostDrawnTaker) {
    UiScene s;
    eng::UiSystem& ui = s.engine.ui();
    eng::ObjectRef late = s.button("Late", pinned({0.5f, 0.5f}, {60, 0}, {240, 300}));
    eng::ObjectRef back = s.panel("Back", pinned({0.5f, 0.5f}, {0, 0}, {500, 700}));
    eng::ObjectRef menu = s.element("Menu", fullScreen());
    late->setParent(menu, false);  // made first, now drawn over everything under Back
    eng::ObjectRef twin = s.button("Twin", pinned({0.5f, 0.5f}, {-120, 100}, {160, 160}), back);
    twin->addComponent<eng::UiRect>(pinned({0.5f, 0.5f}, {-40, -150}, {120, 120}));  // a second rect, drawn over
    eng::ObjectRef both = s.panel("Both", pinned({0.5f, 0.5f}, {-60, -60}, {200, 200}), back);
    // Two buttons on one panel object: with the first switched off the second still takes the
    // press, and with the panel part off too the object remains a taker through that button.
    both->addComponent<eng::UiButton>([] {});
    both->addComponent<eng::UiButton>([] {});
    eng::ObjectRef small = s.button("Small", pinned({0.5f, 0.5f}, {100, -200}, {100, 100}), back);
    eng::ObjectRef cover = s.panel("Cover", pinned({0.5f, 0.5f}, {140, -160}, {120, 120}));  // over part of Small
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"as made", [] {}},
        {"the late one greyed out", [&] { late->getComponent<eng::UiButton>()->interactable = false; }},
        {"its first button off", [&] { both->getComponent<eng::UiButton>()->setEnabled(false); }},
        {"the panel's own part off", [&] { both->getComponent<eng::UiPanel>()->setEnabled(false); }},
        {"the twin's first rect off", [&] { twin->getComponent<eng::UiRect>()->setEnabled(false); }},
        {"the late one hidden", [&] { late->setActive(false); }},
        {"the small one moved under the menu, still below the cover", [&] { small->setParent(menu, false); }},
        {"the cover hidden", [&] { cover->setActive(false); }},
        {"the back panel removed", [&] { s.engine.destroy(back), s.engine.runFrame(); }},
    };
    // The steps build on each other in one scene, so their order matters. The late button is
    // already greyed out when it is hidden, for example.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Gives 27 columns by 40 rows, 1080 points for each step. Some fall exactly on rect edges,
        // such as x 210 on the left edge of Late, so both searches must treat edges alike.
        for (float x = 10; x < 540; x += 20) {
            for (float y = 100; y < 900; y += 20) {
                // Stops the test at the first difference, as one wrong rect would otherwise report
                // a failure for many points.
                ASSERT_EQ(ui.buttonAt({x, y}), takerByDrawOrder(ui, {x, y})) << x << "," << y;
            }
        }
    }
}

TEST(UiRaycast, ImagesLeaveThePointerToButtonsButListInRaycastAll) {
    UiScene s;
    eng::ObjectRef button = s.button("Play", pinned({0.5f, 0.5f}, {0, 0}, {200, 100}));
    eng::ObjectRef icon = s.element("Icon", pinned({0.5f, 0.5f}, {0, 0}, {50, 50}), button);
    icon->addComponent<eng::UiImage>("icon_play");
    eng::ObjectRef glow = s.element("Glow", pinned({0.5f, 0.5f}, {0, 0}, {300, 300}));
    // Glow is a later root, drawn over the button and larger than it. With the flag off it must
    // neither be listed nor keep the tap from the button.
    glow->addComponent<eng::UiImage>("glow").raycastTarget = false;
    const vec2 centre{270, 480};
    // The topmost comes first: the icon is a child, so it is drawn over the button.
    EXPECT_EQ(s.engine.ui().raycastAll(centre), (std::vector<eng::ObjectRef>{icon, button}));
    s.tap(centre);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Play"});
}

TEST(UiPanel, VisiblePanelBlocksWorldPicksAndButtonsBelowUntilHidden) {
    UiScene s;
    // A camera at the origin looking down +z at a crate wider than the view: every
    // screen point picks the crate unless the UI covers it.
    eng::ObjectRef camera = s.engine.createObject("Camera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>();
    eng::ObjectRef crate = s.engine.createObject("Crate");
    crate->setPosition({0, 0, 10});
    crate->setLocalScale({100, 100, 1});
    crate->addComponent<eng::BoxCollider>();
    s.button("A", pinned({0.25f, 0.5f}, {0, 0}, {200, 100}));
    // The anchors stretch it over the left half of the screen, x 0 to 270 at full height, so it
    // covers A, which was made before it.
    eng::ObjectRef popup = s.panel("Popup", eng::UiRect({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    s.button("Ok", pinned({0.5f, 0.2f}, {0, 0}, {100, 50}), popup);
    eng::UiSystem& ui = s.engine.ui();
    // Anchors count upwards while screen points count downwards. Ok is anchored at 0.2 of the
    // height, which is 0.8 * 960 = 768 on the screen, and at half of the popup's 270 width, which
    // is 135.
    const vec2 onPopup{100, 100}, onOk{135, 768}, rightHalf{400, 100};

    EXPECT_TRUE(ui.blocksWorldPick(onPopup));
    EXPECT_TRUE(ui.blocksWorldPick(kOnA));
    EXPECT_FALSE(ui.blocksWorldPick(rightHalf));
    // The crate is behind this point too, so an empty pick can only come from the popup in front.
    EXPECT_FALSE(s.engine.pickWorld(onPopup));
    EXPECT_EQ(s.engine.pickWorld(rightHalf), crate);
    s.tap(kOnA);
    EXPECT_TRUE(s.clicks.empty()) << "A lies under the popup";
    s.tap(onOk);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Ok"}) << "a panel's own buttons sit on top of it";
    // Only a move, with nothing pressed: hovering is enough to count as being over the UI.
    s.engine.pointer().feedMove(onPopup);
    s.engine.runFrame();
    EXPECT_TRUE(ui.pointerOverUi());
    s.engine.pointer().feedMove(rightHalf);
    s.engine.runFrame();
    EXPECT_FALSE(ui.pointerOverUi());

    popup->setActive(false);
    EXPECT_FALSE(ui.blocksWorldPick(onPopup));
    // Hiding the popup frees the world pick at once, without a frame.
    EXPECT_EQ(s.engine.pickWorld(onPopup), crate);
    EXPECT_TRUE(ui.blocksWorldPick(kOnA)) << "a visible button keeps the world behind it";
    s.tap(kOnA);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Ok", "A"}));

    // A full-screen panel takes every point, whatever lies below it.
    s.panel("Shade", fullScreen());
    // Includes the first and last pixel of the screen, so the stretched panel has to reach both
    // corners.
    for (vec2 p : {vec2{0, 0}, vec2{539, 959}, kOnA, rightHalf}) EXPECT_TRUE(ui.blocksWorldPick(p));
    EXPECT_FALSE(s.engine.pickWorld(rightHalf));
    // A is still live, but the shade drawn over it takes the press and has no button of its own.
    EXPECT_FALSE(ui.buttonAt(kOnA));
}

}  // namespace
