#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

namespace {

using glm::vec2;

struct UiScene {
    UiScene() : engine(eng::EngineConfig{}, log) { log.setEchoToStderr(false); }

    eng::ObjectRef element(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent = {}) {
        eng::ObjectRef o = engine.createObject(name, parent);
        o->addComponent<eng::UiRect>(layout);
        return o;
    }

    eng::Log log;
    eng::Engine engine;
};

eng::UiRect pinned(vec2 anchor, vec2 pivot, vec2 position, vec2 size) {
    return eng::UiRect(anchor, anchor, pivot, position, size);
}

void expectRect(const eng::Rect& got, const eng::Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

void expectPoint(vec2 got, vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// On the default 540x960 screen one canvas unit is one pixel; canvas y is up, screen y down.
TEST(UiLayout, AnchorsPivotAndSizeGiveTheScreenRect) {
    const eng::UiRect centred200 = pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});  // screen 170,380
    struct Case {
        const char* name;
        std::optional<eng::UiRect> parent;
        float parentScale;
        eng::UiRect rect;
        float scale;
        eng::Rect expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"centred", {}, 1, pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}), 1, {220, 455, 100, 50}},
        {"top-left corner", {}, 1, pinned({0, 1}, {0, 1}, {10, -20}, {100, 50}), 1, {10, 20, 100, 50}},
        {"pivot bottom-right", {}, 1, pinned({0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}), 1, {170, 430, 100, 50}},
        {"full stretch", {}, 1, eng::UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 1, {0, 0, 540, 960}},
        {"stretch with margins, moved", {}, 1, eng::UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {-40, -100}), 1,
         {30, 40, 500, 860}},
        {"stretch with a corner pivot", {}, 1, eng::UiRect({0, 0}, {1, 1}, {0, 0}, {10, 10}, {-40, -100}), 1,
         {10, 90, 500, 860}},
        {"bottom bar", {}, 1, eng::UiRect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}), 1, {0, 840, 540, 120}},
        {"right column", {}, 1, eng::UiRect({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {80, -200}), 1, {460, 100, 80, 760}},
        {"scaled about the pivot", {}, 1, pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}), 2,
         {170, 430, 200, 100}},
        {"nested top-right corner", centred200, 1, pinned({1, 1}, {1, 1}, {-10, -10}, {50, 50}), 1,
         {310, 390, 50, 50}},
        {"nested stretch", centred200, 1, eng::UiRect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}), 1,
         {180, 390, 180, 180}},
        {"nested in a half-scale parent", centred200, 0.5f, pinned({1, 1}, {1, 1}, {-10, -10}, {50, 50}), 1,
         {290, 435, 25, 25}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene s;
        eng::ObjectRef parent;
        if (c.parent) {
            parent = s.element("Parent", *c.parent);
            parent->setLocalScale(glm::vec3(c.parentScale));
        }
        eng::ObjectRef o = s.element("Element", c.rect, parent);
        o->setLocalScale(glm::vec3(c.scale));
        const eng::UiRect& rect = *o->getComponent<eng::UiRect>();
        expectRect(rect.screenRect(), c.expected);
        EXPECT_NEAR(rect.screenRotation(), 0.0f, 1e-4f);
        // Unturned, the drawn quad is the rect itself.
        expectPoint(rect.screenCorners()[0], c.expected.min());
        expectPoint(rect.screenCorners()[2], c.expected.max());
    }
}

// A 100x20 bar with its pivot at its left end, turned +90 degrees, points up the screen;
// a child pinned to its right end follows it there.
TEST(UiLayout, RotationTurnsCounterClockwiseAboutThePivotAndCarriesChildren) {
    UiScene s;
    eng::ObjectRef bar = s.element("Bar", pinned({0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 20}));
    eng::ObjectRef tip = s.element("Tip", pinned({1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}), bar);
    eng::UiRect& barRect = *bar->getComponent<eng::UiRect>();
    const eng::UiRect& tipRect = *tip->getComponent<eng::UiRect>();
    expectPoint(tipRect.screenPivot(), {370, 480});
    EXPECT_TRUE(barRect.containsScreenPoint({350, 480}));

    barRect.setRotationZ(90.0f);
    EXPECT_NEAR(barRect.rotationZ(), 90.0f, 1e-3f);
    EXPECT_NEAR(barRect.screenRotation(), -90.0f, 1e-3f);
    expectPoint(barRect.screenPivot(), {270, 480});
    expectPoint(tipRect.screenPivot(), {270, 380});
    EXPECT_NEAR(tipRect.screenRotation(), -90.0f, 1e-3f);
    // The bar's own top-left corner (far left end, upper edge) now sits left of the pivot.
    expectPoint(barRect.screenCorners()[0], {260, 480});
    expectPoint(barRect.screenCorners()[1], {260, 380});
    EXPECT_TRUE(barRect.containsScreenPoint({270, 400}));
    EXPECT_FALSE(barRect.containsScreenPoint({350, 480}));
    // Unturned rect at the pivot, for a renderer that turns it by screenRotation().
    expectRect(barRect.screenRect(), {270, 470, 100, 20});
}

TEST(UiLayout, CanvasScalesToTheScreen) {
    struct Case {
        vec2 screen;
        eng::CanvasMatch match;
        float scale;
        eng::Rect topLeft;    // pinned top-left, offset (10,-20), 100x50
        eng::Rect bottomBar;  // stretched along the bottom, 120 high
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, eng::CanvasMatch::Width, 2.0f, {20, 40, 200, 100}, {0, 1680, 1080, 240}},
        {{1080, 1080}, eng::CanvasMatch::Width, 2.0f, {20, 40, 200, 100}, {0, 840, 1080, 240}},
        {{1080, 1080}, eng::CanvasMatch::Height, 1.125f, {11.25f, 22.5f, 112.5f, 56.25f}, {0, 945, 1080, 135}},
        {{1080, 1080}, eng::CanvasMatch::Fit, 1.125f, {11.25f, 22.5f, 112.5f, 56.25f}, {0, 945, 1080, 135}},
        {{270, 960}, eng::CanvasMatch::Fit, 0.5f, {5, 10, 50, 25}, {0, 900, 270, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << static_cast<int>(c.match));
        UiScene s;
        s.engine.setScreenSize(c.screen);
        eng::UiSystem& ui = s.engine.ui();
        ui.setCanvasMatch(c.match);
        EXPECT_NEAR(ui.canvasScale(), c.scale, 1e-4f);
        expectPoint(ui.canvasSize(), c.screen / c.scale);
        expectPoint(ui.canvasToScreen({0, 0}), {0, c.screen.y});
        expectPoint(ui.canvasToScreen({100, 200}), {100 * c.scale, c.screen.y - 200 * c.scale});
        expectPoint(ui.screenToCanvas(ui.canvasToScreen({123, 45})), {123, 45});
        eng::ObjectRef a = s.element("TopLeft", pinned({0, 1}, {0, 1}, {10, -20}, {100, 50}));
        eng::ObjectRef b = s.element("Bar", eng::UiRect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}));
        expectRect(a->getComponent<eng::UiRect>()->screenRect(), c.topLeft);
        expectRect(b->getComponent<eng::UiRect>()->screenRect(), c.bottomBar);
    }
}

TEST(UiLayout, BadCanvasSizesFallBackWithoutNaN) {
    UiScene s;
    s.log.startCapture();
    s.engine.ui().setReferenceResolution({0, 960});
    EXPECT_TRUE(s.log.capturedContains("reference resolution", eng::LogLevel::Error));
    EXPECT_EQ(s.engine.ui().referenceResolution(), vec2(540, 960));
    s.engine.setScreenSize({0, 0});  // a minimised window
    EXPECT_EQ(s.engine.ui().canvasScale(), 1.0f);
    eng::ObjectRef o = s.element("E", pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    const eng::Rect r = o->getComponent<eng::UiRect>()->screenRect();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
}

}  // namespace
