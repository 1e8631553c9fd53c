/*
 * Checks how anchors, pivot, size, scale and rotation become rects and corners on the screen, how
 * the canvas scales to different screens, and that a layout kept between calls never goes stale.
 * The elements are real objects in an engine, and their UiRect is asked directly, without a frame
 * being run. Most tests compare with values worked out by hand, within a small tolerance. The last
 * one has no such values: it compares a tree changed step by step with one newly built from the
 * same values, exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

namespace {

using glm::vec2;

// The log is declared before the engine, which is constructed with it.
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

// Both anchors share a point, so size is absolute, and position is the offset of the pivot from
// that point.
eng::UiRect pinned(vec2 anchor, vec2 pivot, vec2 position, vec2 size) {
    return eng::UiRect(anchor, anchor, pivot, position, size);
}

// A thousandth of a pixel allows for float rounding in the layout without hiding a real shift.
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
    // In "stretch with margins, moved" the size is 540 - 40 by 960 - 100, so 500x860. The centre
    // pivot lies at canvas (280, 490), so the left edge is 280 - 250 = 30 and the top is canvas
    // 920, screen y 960 - 920 = 40. With the pivot at the lower-left corner the same numbers put
    // that corner at (10, 10), and the top at screen y 90.
    struct Case {
        const char* name;
        std::optional<eng::UiRect> parent;
        // Applies only when there is a parent. At 0.5 the 200x200 parent shrinks about its centre
        // to 220..320 by 430..530; the child's offset of -10 becomes 5 pixels and its 50 becomes
        // 25, which gives (290, 435).
        float parentScale;
        eng::UiRect rect;
        float scale;
        // In screen pixels, with x and y at the upper-left corner.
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
        // Stays empty when the case has no parent, which makes the element a root.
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
        // Corner 0 is the upper left and corner 2 the one opposite, so these two fix the whole
        // quad.
        expectPoint(rect.screenCorners()[2], c.expected.max());
    }
}

// A 100x20 bar with its pivot at its left end, turned +90 degrees, points up the screen;
// a child pinned to its right end follows it there.
TEST(UiLayout, RotationTurnsCounterClockwiseAboutThePivotAndCarriesChildren) {
    UiScene s;
    // The pivot is at the middle of the screen, (270, 480), so before the turn the bar covers x
    // 270 to 370 and y 470 to 490.
    eng::ObjectRef bar = s.element("Bar", pinned({0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 20}));
    eng::ObjectRef tip = s.element("Tip", pinned({1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}), bar);
    eng::UiRect& barRect = *bar->getComponent<eng::UiRect>();
    const eng::UiRect& tipRect = *tip->getComponent<eng::UiRect>();
    expectPoint(tipRect.screenPivot(), {370, 480});
    // A point 80 pixels along the unturned bar; after the turn it must no longer hit, while the
    // matching point 80 pixels up must.
    EXPECT_TRUE(barRect.containsScreenPoint({350, 480}));

    barRect.setRotationZ(90.0f);
    EXPECT_NEAR(barRect.rotationZ(), 90.0f, 1e-3f);
    // Screen y runs down, so a counter-clockwise turn on the canvas has the opposite sign on the
    // screen.
    EXPECT_NEAR(barRect.screenRotation(), -90.0f, 1e-3f);
    expectPoint(barRect.screenPivot(), {270, 480});
    // The tip sat 100 to the right of the pivot and now sits 100 above it: 480 - 100 = 380.
    expectPoint(tipRect.screenPivot(), {270, 380});
    EXPECT_NEAR(tipRect.screenRotation(), -90.0f, 1e-3f);
    // The bar's own top-left corner (far left end, upper edge) now sits left of the pivot.
    expectPoint(barRect.screenCorners()[0], {260, 480});
    // The upper right corner was 100 right of and 10 above the pivot; turned by 90 degrees that
    // becomes 10 left and 100 up, so (260, 380).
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
        // With the 540x960 reference, a 1080x1080 screen gives 1080 / 540 = 2 by width and 1080 /
        // 960 = 1.125 by height. Fit takes the smaller of the two, so the reference area still
        // fits: 1.125 here, and 0.5 for 270x960.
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
        // The canvas is the screen measured in canvas units, so it need not equal the reference:
        // 1080x1080 at scale 2 is 540x540.
        expectPoint(ui.canvasSize(), c.screen / c.scale);
        // The canvas origin is the lower left corner, which on the screen has the largest y.
        expectPoint(ui.canvasToScreen({0, 0}), {0, c.screen.y});
        expectPoint(ui.canvasToScreen({100, 200}), {100 * c.scale, c.screen.y - 200 * c.scale});
        expectPoint(ui.screenToCanvas(ui.canvasToScreen({123, 45})), {123, 45});
        // Offsets scale along with sizes: at scale 2 the offset (10, -20) becomes 20 right and 40
        // down, and 100x50 becomes 200x100.
        eng::ObjectRef a = s.element("TopLeft", pinned({0, 1}, {0, 1}, {10, -20}, {100, 50}));
        eng::ObjectRef b = s.element("Bar", eng::UiRect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}));
        expectRect(a->getComponent<eng::UiRect>()->screenRect(), c.topLeft);
        expectRect(b->getComponent<eng::UiRect>()->screenRect(), c.bottomBar);
    }
}

TEST(UiLayout, BadCanvasSizesFallBackWithoutNaN) {
    UiScene s;
    // Capturing has to start before the bad call, whose error message is checked next.
    s.log.startCapture();
    // A zero width would end up as a divisor in the scale, so it is refused and the default of
    // 540x960 stays in force.
    s.engine.ui().setReferenceResolution({0, 960});
    EXPECT_TRUE(s.log.capturedContains("reference resolution", eng::LogLevel::Error));
    EXPECT_EQ(s.engine.ui().referenceResolution(), vec2(540, 960));
    s.engine.setScreenSize({0, 0});  // a minimised window
    // With no screen to match, the scale falls back to 1 instead of 0, which would break
    // conversions that divide by it.
    EXPECT_EQ(s.engine.ui().canvasScale(), 1.0f);
    eng::ObjectRef o = s.element("E", pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    const eng::Rect r = o->getComponent<eng::UiRect>()->screenRect();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
}

}  // namespace

namespace {

// The layout is kept between calls while nothing it is worked out from changes. A
// tree changed step by step must answer, after every kind of change, exactly what a
// tree built afresh with the same values answers.
TEST(UiLayout, AKeptLayoutFollowsEveryChangeItDependsOn) {
    // The one source of values for both trees. Steps change it and nothing else, apart from the
    // screen size, so the kept tree and the fresh one can't be given different input.
    struct Values {
        // On the 540x960 canvas the anchors span 432x480, and the size delta of -20 leaves
        // 412x460.
        eng::UiRect outer =
            eng::UiRect(vec2(0.1f, 0.2f), vec2(0.9f, 0.7f), vec2(0.5f), vec2(5.0f, -3.0f), vec2(-20.0f));
        eng::UiRect inner = pinned(vec2(0.25f, 1.0f), vec2(0.0f, 1.0f), vec2(4.0f, -6.0f), vec2(60.0f, 30.0f));
        glm::vec3 outerScale{1.0f};
        float outerTurn = 0.0f;
        glm::vec3 innerScale{1.0f};
        float innerTurn = 0.0f;
        bool underOther = false;  // the inner element moved under a third one
    } v;
    // Assigns the five layout fields directly, with no setter call, so the kept layout has to
    // notice such writes too. The rotation is not among them; place() sets it.
    auto copyFields = [](eng::UiRect& to, const eng::UiRect& from) {
        to.anchorMin = from.anchorMin;
        to.anchorMax = from.anchorMax;
        to.pivot = from.pivot;
        to.anchoredPosition = from.anchoredPosition;
        to.sizeDelta = from.sizeDelta;
    };
    struct Tree {
        eng::ObjectRef outer, other, inner;
    };
    // Used for the kept tree once and for a new one in each step, with the same order of creation;
    // scales and turns are added by place().
    auto build = [&](UiScene& scene) {
        Tree t;
        t.outer = scene.element("Outer", v.outer);
        t.other = scene.element("Other", pinned(vec2(0.0f), vec2(0.0f), vec2(100.0f, 200.0f), vec2(50.0f)));
        // A fresh tree gets the right parent from the start, while the kept tree reaches it
        // through setParent.
        t.inner = scene.element("Inner", v.inner, v.underOther ? t.other : t.outer);
        return t;
    };
    auto place = [&](const Tree& t) {
        t.outer->setLocalScale(v.outerScale);
        t.outer->getComponent<eng::UiRect>()->setRotationZ(v.outerTurn);
        t.inner->setLocalScale(v.innerScale);
        t.inner->getComponent<eng::UiRect>()->setRotationZ(v.innerTurn);
    };

    // Lives through all the steps, so any layout it has kept comes from the step before.
    UiScene kept;
    const Tree tree = build(kept);
    place(tree);
    eng::UiRect& outer = *tree.outer->getComponent<eng::UiRect>();
    eng::UiRect& inner = *tree.inner->getComponent<eng::UiRect>();
    // Changes pile up, as v is never reset: the outer turn, for instance, is tested with the inner
    // scale and turn still in force. The steps on the outer element matter most, because the inner
    // one must follow although none of its own fields changed.
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"as built", [] {}},
        {"inner anchors", [&] { v.inner.anchorMin = v.inner.anchorMax = vec2(0.75f, 0.5f); }},
        {"inner pivot", [&] { v.inner.pivot = vec2(1.0f, 0.0f); }},
        {"inner position", [&] { v.inner.anchoredPosition = vec2(-8.0f, 2.5f); }},
        {"inner size", [&] { v.inner.sizeDelta = vec2(33.0f, 12.0f); }},
        {"inner scale", [&] { v.innerScale = glm::vec3(2.0f, 0.5f, 1.0f); }},
        {"inner turn", [&] { v.innerTurn = 30.0f; }},
        {"outer stretched wider", [&] { v.outer.anchorMax = vec2(1.0f, 0.7f); }},
        {"outer pivot and position", [&] { v.outer.pivot = vec2(0.0f), v.outer.anchoredPosition = vec2(7.0f); }},
        {"outer size", [&] { v.outer.sizeDelta = vec2(10.0f, -40.0f); }},
        {"outer scale", [&] { v.outerScale = glm::vec3(1.5f, 1.5f, 1.0f); }},
        {"outer turn", [&] { v.outerTurn = -45.0f; }},
        {"the screen resized", [&] { kept.engine.setScreenSize(vec2(720.0f, 1280.0f)); }},
        {"inner moved under another element", [&] { v.underOther = true; }},
        {"back again", [&] { v.underOther = false; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        copyFields(outer, v.outer);
        copyFields(inner, v.inner);
        place(tree);
        // Runs in every step, and moves the inner element only in the two steps that flip
        // underOther.
        tree.inner->setParent(v.underOther ? tree.other : tree.outer, false);

        UiScene fresh;
        // A new engine starts at the default screen size, so it must take over the size that the
        // resize step gave the kept one.
        fresh.engine.setScreenSize(kept.engine.screenSize());
        const Tree twin = build(fresh);
        place(twin);
        const eng::UiRect& want = *twin.inner->getComponent<eng::UiRect>();
        for (int ask = 0; ask < 2; ++ask) {  // the first answer works it out, the second may be the kept one
            const auto got = inner.screenCorners();
            const auto corners = want.screenCorners();
            for (size_t c = 0; c < 4; ++c) {
                // Exact equality is meant: the same values through the same arithmetic give the
                // same floats, so even a tiny difference points to a stale part.
                EXPECT_EQ(got[c], corners[c]) << "corner " << c;
            }
            EXPECT_EQ(inner.localRect(), want.localRect());
            // The outer rect is asked after the inner one, so its answer is checked when it may
            // already have been worked out on the way to the child's.
            EXPECT_EQ(outer.canvasRect(), twin.outer->getComponent<eng::UiRect>()->canvasRect());
        }
    }
}

}  // namespace
