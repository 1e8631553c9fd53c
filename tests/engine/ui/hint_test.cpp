/*
 * Checks which hints get drawn when several are active, and that being left out of the drawing
 * changes nothing in the hints themselves. One scene builds the elements, and its drawn() walks
 * the UI's draw order, drops what the hint rules leave out and joins the remaining names into a
 * string. The tests switch hints on and off, or mark the world busy, and compare that string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

namespace {

// Three hints on the canvas, each a hand and its words, built in this order, and a
// button that is no hint.
struct HintScene {
    HintScene() : engine(eng::EngineConfig{}, log) {
        log.setEchoToStderr(false);
        for (const char* name : {"first", "second", "third"}) {
            eng::ObjectRef h = element(name, {});
            h->addComponent<eng::UiHint>();
            hints.push_back(h);
            element("Hand", h);
            element("Text", h);
        }
        button = element("button", {});
        button->addComponent<eng::UiButton>();
        // The middle hint is the exception that stays while the world is busy; the others keep the
        // default and step aside.
        hints[1]->getComponent<eng::UiHint>()->restsWhileWorldBusy = false;
    }
    eng::ObjectRef element(const std::string& name, eng::ObjectRef parent) {
        eng::ObjectRef o = engine.createObject(name, parent);
        o->addComponent<eng::UiRect>();
        return o;
    }
    // The names of the elements the renderer draws, in draw order.
    std::string drawn() {
        // Chosen once for the whole walk and then passed to leftOutByHints for every element, so a
        // hint's hand and words share its fate.
        const eng::ObjectRef hint = eng::drawnHint(engine.ui());
        std::string names;
        for (const eng::UiRect* r : engine.ui().drawOrder()) {
            const eng::SceneObject& o = r->object();
            if (eng::leftOutByHints(o, hint)) continue;
            // Null for a root element, whose name then stands without a prefix. Only the direct
            // parent is named, which is enough for this two-level tree.
            const eng::SceneObject* parent = o.parent().get();
            names += (parent != nullptr ? parent->name() + "/" : "") + o.name() + " ";
        }
        return names;
    }
    // Switches off every hint before switching on the listed ones, so nothing carries over from
    // the previous case. The order of the list has no effect on the draw order.
    void show(const std::vector<int>& which) {
        for (size_t i = 0; i < hints.size(); ++i) hints[i]->setActive(false);
        for (int i : which) hints[static_cast<size_t>(i)]->setActive(true);
    }

    eng::Log log;
    eng::Engine engine;
    std::vector<eng::ObjectRef> hints;
    eng::ObjectRef button;
};

TEST(UiHints, OfTheHintsShownOnlyTheLastInDrawOrderIsDrawn) {
    HintScene s;
    struct Case {
        std::vector<int> shown;
        bool busy;
        std::string drawn;
    };
    // With first and third shown, third wins, being later in draw order. When busy, both rest and
    // just the button is left; with second shown too, the choice falls back to it.
    const std::vector<Case> cases = {
        {{}, false, "button "},
        {{0}, false, "first first/Hand first/Text button "},
        {{0, 2}, false, "third third/Hand third/Text button "},
        {{0, 1, 2}, false, "third third/Hand third/Text button "},
        // While the world is busy the resting hints step aside; one that does not rest stays.
        {{0, 2}, true, "button "},
        {{0, 1, 2}, true, "second second/Hand second/Text button "},
    };
    for (const Case& c : cases) {
        s.show(c.shown);
        s.engine.ui().setWorldBusy(c.busy);
        EXPECT_EQ(s.drawn(), c.drawn) << "busy " << c.busy << ", shown " << c.shown.size();
    }
}

TEST(UiHints, LeavingAHintOutOfTheDrawingKeepsItsState) {
    HintScene s;
    s.show({0});
    s.engine.ui().setWorldBusy(true);
    EXPECT_EQ(s.drawn(), "button ");
    // Left out of the drawing, yet still active: resting must not deactivate the hint, or it could
    // not return by itself when the world is free again.
    EXPECT_TRUE(s.hints[0]->activeSelf());
    s.engine.ui().setWorldBusy(false);
    EXPECT_EQ(s.drawn(), "first first/Hand first/Text button ");
}

TEST(UiHints, ASwitchedOffHintFlagLeavesTheElementAPlainOne) {
    HintScene s;
    s.show({0, 2});
    // With its flag off, third no longer competes: first becomes the last hint and is drawn, and
    // third is drawn beside it like any other element.
    s.hints[2]->getComponent<eng::UiHint>()->setEnabled(false);
    EXPECT_EQ(s.drawn(), "first first/Hand first/Text third third/Hand third/Text button ");
}

}  // namespace
