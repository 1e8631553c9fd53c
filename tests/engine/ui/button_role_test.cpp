// When a button counts as just shown (UiButton::shownAt): a new or re-shown button,
// a role mark on it shown or hidden, a panel over it closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

namespace {

using glm::vec2;

// With both anchors on one point there is nothing to stretch over, so size is the full size,
// centred on the anchor.
eng::UiRect pinned(vec2 anchor, vec2 size) { return eng::UiRect(anchor, anchor, {0.5f, 0.5f}, {0, 0}, size); }
// The anchors span the parent and the size adds nothing to that span, so the rect equals its
// parent's.
eng::UiRect fullScreen() { return eng::UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// Screen 540x960 at one pixel per canvas unit: a buy button on the left with a video
// icon on it, a button on the right, both in a row group; a panel over the left half.
struct RoleScene {
    // On screen buy spans x 35 to 235 and other 305 to 505, while the panel covers 0 to 270: it
    // hides the whole of buy and no part of other. The icon and the panel start inactive, so a
    // case's functions decide when they appear.
    RoleScene() : engine(eng::EngineConfig{}, log) {
        log.setEchoToStderr(false);
        row = element("Row", fullScreen());
        buy = element("Buy", pinned({0.25f, 0.5f}, {200, 100}), row);
        buy->addComponent<eng::UiButton>();
        video = element("Video", pinned({0.5f, 0.5f}, {40, 30}), buy);
        video->addComponent<eng::UiRoleMark>();
        video->setActive(false);
        other = element("Other", pinned({0.75f, 0.5f}, {200, 100}), row);
        other->addComponent<eng::UiButton>();
        // Created after the row, so it lies over the row's buttons when active.
        panel = element("Panel", eng::UiRect({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
        panel->addComponent<eng::UiPanel>();
        panel->setActive(false);
    }

    eng::ObjectRef element(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent = {}) {
        eng::ObjectRef o = engine.createObject(name, parent);
        o->addComponent<eng::UiRect>(layout);
        return o;
    }
    // Needs an object that has a UiButton, since the component is dereferenced unchecked.
    static double shownAt(const eng::ObjectRef& b) { return b->getComponent<eng::UiButton>()->shownAt(); }

    // Must stay declared before engine: members are built in this order, and the engine's
    // constructor is given the log.
    eng::Log log;
    eng::Engine engine;
    eng::ObjectRef row, buy, video, other, panel;
};

TEST(ButtonRole, ChangesOfSightAndRoleStampTheButtonsTheyConcern) {
    struct Case {
        const char* name;
        // May be left null, as may change; the loop tests them, because calling an empty
        // std::function throws.
        std::function<void(RoleScene&)> setUp;   // done before the second frame
        std::function<void(RoleScene&)> change;  // done at the third frame's time
        // Whether the button must take the time of the third frame; otherwise its earlier stamp
        // must be left as it was.
        bool buyStamped, otherStamped;
    };
    // Coming into sight stamps a button and going out of sight doesn't: the row returning stamps
    // both buttons, the row leaving neither. A change of the icon counts in both directions, but
    // not while its button is hidden. The closing panel stamps buy alone, as it never covered
    // other.
    const std::vector<Case> cases = {
        {"nothing happens", nullptr, nullptr, false, false},
        {"the video icon shows", nullptr, [](RoleScene& s) { s.video->setActive(true); }, true, false},
        {"the video icon hides", [](RoleScene& s) { s.video->setActive(true); },
         [](RoleScene& s) { s.video->setActive(false); }, true, false},
        {"the row comes back", [](RoleScene& s) { s.row->setActive(false); },
         [](RoleScene& s) { s.row->setActive(true); }, true, true},
        {"the button is switched back on",
         [](RoleScene& s) { s.buy->getComponent<eng::UiButton>()->setEnabled(false); },
         [](RoleScene& s) { s.buy->getComponent<eng::UiButton>()->setEnabled(true); }, true, false},
        {"the row goes", nullptr, [](RoleScene& s) { s.row->setActive(false); }, false, false},
        {"a panel over the left half closes", [](RoleScene& s) { s.panel->setActive(true); },
         [](RoleScene& s) { s.panel->setActive(false); }, true, false},
        {"a panel opens", nullptr, [](RoleScene& s) { s.panel->setActive(true); }, false, false},
        {"the icon shows while its button is hidden", [](RoleScene& s) { s.row->setActive(false); },
         [](RoleScene& s) { s.video->setActive(true); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleScene s;
        s.engine.runFrame();
        if (c.setUp) c.setUp(s);
        // Lets the state made by setUp go through a frame of its own, so that change is seen
        // against a settled scene.
        s.engine.runFrame();
        const double before = s.engine.time().realTime();
        // The old stamp must be older than this frame; otherwise a stamp left from setUp could
        // pass for a new one further down.
        EXPECT_LT(RoleScene::shownAt(s.buy), before) << "stamped when made, before the first frame";
        const double buyBefore = RoleScene::shownAt(s.buy), otherBefore = RoleScene::shownAt(s.other);
        s.engine.runFrame();
        const double now = s.engine.time().realTime();
        if (c.change) c.change(s);
        // No frame runs between the change and these reads, so the stamp must be right at once.
        // The comparison is exact, as the stamp has to be the frame's own time value and not one
        // close to it.
        EXPECT_EQ(RoleScene::shownAt(s.buy), c.buyStamped ? now : buyBefore);
        EXPECT_EQ(RoleScene::shownAt(s.other), c.otherStamped ? now : otherBefore);
    }
}

TEST(ButtonRole, AButtonIsStampedWhenMadeOrSpawned) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    // Moves time on from zero, so the template's button gets a stamp of its own; five more frames
    // later the spawn happens at a clearly later time.
    engine.runFrames(5);
    eng::ObjectRef templ = engine.createTemplate("Popup");
    eng::ObjectRef inside = engine.createObject("Ok", templ);
    inside->addComponent<eng::UiRect>(pinned({0.5f, 0.5f}, {100, 50}));
    inside->addComponent<eng::UiButton>();
    engine.runFrames(5);
    eng::ObjectRef copy = engine.spawn(templ);
    const double now = engine.time().realTime();
    // The copy must be stamped at its spawning and not inherit the template's older stamp, which
    // the next line shows is still the old one.
    EXPECT_EQ(copy->findChild("Ok")->getComponent<eng::UiButton>()->shownAt(), now);
    EXPECT_LT(inside->getComponent<eng::UiButton>()->shownAt(), now);
}

// Buttons log their name when clicked.
struct BackScene {
    BackScene() : engine(eng::EngineConfig{}, log) { log.setEchoToStderr(false); }

    // The close button is a child of the panel and is named after it, so clicks tells which panel
    // was closed. Without one, closeButton keeps its default. Panels made here are full-screen
    // roots, so the order of creation decides which lies on top.
    eng::ObjectRef panel(const std::string& name, bool withClose) {
        eng::ObjectRef p = engine.createObject(name);
        p->addComponent<eng::UiRect>(fullScreen());
        auto& blocker = p->addComponent<eng::UiPanel>();
        if (withClose) blocker.closeButton = button(name + "/Close", p);
        return p;
    }
    eng::ObjectRef button(const std::string& name, eng::ObjectRef parent) {
        eng::ObjectRef b = engine.createObject(name, parent);
        b->addComponent<eng::UiRect>(pinned({0.5f, 0.5f}, {100, 50}));
        // The callback holds a pointer to this scene, so the scene must stay where it is while its
        // buttons can be clicked; the name is copied.
        b->addComponent<eng::UiButton>([this, name] { clicks.push_back(name); });
        return b;
    }
    // The action sits on an object of its own, named Screen so that a case can find it and switch
    // it off.
    void screenBack() {
        engine.createObject("Screen")->addComponent<eng::UiBackAction>([this] { clicks.push_back("screen back"); });
    }

    eng::Log log;
    eng::Engine engine;
    // Names in the order the callbacks ran; an empty list means that nothing was pressed.
    std::vector<std::string> clicks;
};

TEST(UiBack, ClosesTheTopmostPanelThroughItsOwnButtonOrRunsTheScreensBack) {
    struct Case {
        const char* name;
        // Called without a null check, so a case that needs no set-up passes an empty lambda.
        std::function<void(BackScene&)> setUp;
        eng::BackResult result;
        std::vector<std::string> clicks;
    };
    // A top panel that can't be closed stops the back action altogether: with Matchmaking over
    // Shop neither Shop's button nor the screen's action runs, and clicks stays empty. Hidden
    // panels are passed over, and the screen's action gets its turn when no panel is open.
    const std::vector<Case> cases = {
        {"nothing at all", [](BackScene&) {}, eng::BackResult::Nothing, {}},
        {"no panel open", [](BackScene& s) { s.screenBack(); }, eng::BackResult::ScreenBack, {"screen back"}},
        {"a hidden panel does not count",
         [](BackScene& s) {
             s.screenBack();
             s.panel("Shop", true)->setActive(false);
         },
         eng::BackResult::ScreenBack,
         {"screen back"}},
        {"one panel", [](BackScene& s) { s.panel("Shop", true); }, eng::BackResult::ClosedPanel, {"Shop/Close"}},
        {"the later of two panels is on top",
         [](BackScene& s) {
             s.screenBack();
             s.panel("Shop", true);
             s.panel("Offer", true);
         },
         eng::BackResult::ClosedPanel,
         {"Offer/Close"}},
        {"a top panel without a close button is left alone",
         [](BackScene& s) {
             s.screenBack();
             s.panel("Shop", true);
             s.panel("Matchmaking", false);
         },
         eng::BackResult::PanelKept,
         {}},
        {"a close button that cannot be pressed now",
         [](BackScene& s) {
             eng::ObjectRef p = s.panel("Shop", true);
             // The button stays visible and linked to its panel but refuses presses, so back must
             // keep the panel and not go round the button.
             p->getComponent<eng::UiPanel>()->closeButton->getComponent<eng::UiButton>()->interactable = false;
         },
         eng::BackResult::PanelKept,
         {}},
        {"a switched-off back action is skipped",
         [](BackScene& s) {
             s.screenBack();
             s.engine.find("Screen")->getComponent<eng::UiBackAction>()->setEnabled(false);
         },
         eng::BackResult::Nothing,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackScene s;
        c.setUp(s);
        // Asked straight after the set-up, with no frame run, so back() has to work from the
        // objects as they are now.
        EXPECT_EQ(s.engine.ui().back(), c.result);
        EXPECT_EQ(s.clicks, c.clicks);
    }
}

TEST(UiBack, TheCloseButtonFollowsASpawnedPanel) {
    BackScene s;
    eng::ObjectRef templ = s.engine.createTemplate("Popup");
    templ->addComponent<eng::UiRect>(fullScreen());
    auto& blocker = templ->addComponent<eng::UiPanel>();
    blocker.closeButton = s.button("Close", templ);
    eng::ObjectRef copy = s.engine.spawn(templ);
    // The reference in the template names the template's own child; spawning must turn it to the
    // matching child of the copy, or back would press a button in the template.
    EXPECT_EQ(copy->getComponent<eng::UiPanel>()->closeButton, copy->findChild("Close"));
    EXPECT_EQ(s.engine.ui().back(), eng::BackResult::ClosedPanel);
}

TEST(UiPress, ACancelledPressClicksNothingOnRelease) {
    BackScene s;
    s.button("Buy", {});
    eng::Pointer& pointer = s.engine.pointer();
    // The kept press comes first and proves that this very down and up do click, so the missing
    // click in the second round is due to the cancel. Both rounds share one scene, hence the
    // clear.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "kept");
        s.clicks.clear();
        // The middle of the 540x960 screen, inside the button, which spans 220 to 320 by 455 to
        // 505.
        pointer.feedDown({270, 480});
        // The press is taken in by this frame, so the cancel comes while the button is held and
        // before the release is fed.
        s.engine.runFrame();
        if (cancel) s.engine.ui().cancelPress();
        pointer.feedUp({270, 480});
        s.engine.runFrame();
        EXPECT_EQ(s.clicks.size(), cancel ? 0u : 1u);
    }
}

}  // namespace
