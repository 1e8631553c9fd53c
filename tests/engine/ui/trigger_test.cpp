/*
 * Checks how trigger volumes on UI rects report contact, and the shape test that decides whether
 * two volumes overlap. In the Dial scene each volume carries a ContactLog that writes its
 * callbacks as text into one shared list. A test changes the scene, usually runs a frame, then
 * takes the lines gathered since the last take and compares them in order. Both sides of a pair
 * report, so one contact gives two lines. Overlaps persist from frame to frame, so what a step
 * expects depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"

namespace {

using glm::vec2;
using Lines = std::vector<std::string>;

// Writes "<own object> enter|stay|exit <other volume's object>".
class ContactLog : public eng::Cloneable<ContactLog> {
public:
    explicit ContactLog(Lines* out) : out_(out) {}
    void onTrigger2DEnter(eng::UiTrigger2D& other) override { note("enter", other); }
    void onTrigger2DStay(eng::UiTrigger2D& other) override { note("stay", other); }
    void onTrigger2DExit(eng::UiTrigger2D& other) override { note("exit", other); }

private:
    void note(const char* what, eng::UiTrigger2D& other) {
        out_->push_back(object().name() + " " + what + " " + other.object().name());
    }
    // Not owned. A copy made by spawning keeps the same pointer, so its lines land in the same
    // list.
    Lines* out_;
};

// The position places the pivot, not the middle. The needle's pivot (0.5, 0) puts the middle of
// its base on the dial's centre, and that is the point it turns about.
eng::UiRect pinned(vec2 anchor, vec2 pivot, vec2 position, vec2 size) {
    return eng::UiRect(anchor, anchor, pivot, position, size);
}

// A dial in the middle of the screen: a 20x180 needle turning about its base, and
// four round sectors (radius 100, 150 from the centre) created right, top, left, bottom.
struct Dial {
    Dial() : engine(eng::EngineConfig{}, log) {
        log.setEchoToStderr(false);
        dial = volume("Dial", pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}), {});
        // Its 400x400 box would overlap the needle and all the sectors and add lines to every
        // expected list.
        dial->getComponent<eng::UiTrigger2D>()->setEnabled(false);  // the face itself takes no part
        // Made before the sectors, so the needle comes first in each pair it forms with one of
        // them.
        needle = volume("Needle", pinned({0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {20, 180}), dial);
        const std::pair<const char*, vec2> sectors[] = {
            {"Right", {150, 0}}, {"Top", {0, 150}}, {"Left", {-150, 0}}, {"Bottom", {0, -150}}};
        for (const auto& [name, at] : sectors) {
            volume(name, pinned({0.5f, 0.5f}, {0.5f, 0.5f}, at, {200, 200}), dial, eng::UiTrigger2D::circle());
        }
    }

    eng::ObjectRef volume(const std::string& name, const eng::UiRect& layout, eng::ObjectRef parent,
                          const eng::UiTrigger2D& shape = eng::UiTrigger2D::box()) {
        eng::ObjectRef o = engine.createObject(name, parent);
        o->addComponent<eng::UiRect>(layout);
        o->addComponent<eng::UiTrigger2D>(shape);
        o->addComponent<ContactLog>(&lines);
        return o;
    }

    // Sets the angle outright rather than adding to it.
    void turnNeedle(float degrees) { needle->getComponent<eng::UiRect>()->setRotationZ(degrees); }
    // Hands over the lines so far and leaves the list empty, so each check sees only what is new.
    Lines take() { return std::exchange(lines, {}); }

    eng::Log log;
    Lines lines;  // before the engine: its teardown still reports exits
    eng::Engine engine;
    eng::ObjectRef dial, needle;
};

TEST(UiTrigger2D, TurningNeedleEntersAndLeavesSectorsInCreationOrder) {
    struct Step {
        float needleDegrees;  // counter-clockwise from 12 o'clock
        Lines expected;
    };
    // At 0 degrees the needle is clear of Right: its side is at x 10, 140 from that centre, while
    // the radius is 100. At -45 its axis passes about 106 from the centres of both Right and Top.
    // Half its width takes off 10, leaving about 96, so it touches both.
    const std::vector<Step> steps = {
        {0, {"Needle enter Top", "Top enter Needle"}},
        {0, {"Needle stay Top", "Top stay Needle"}},
        // Between top and right: touches both; pairs come in creation order, Right first.
        {-45, {"Needle enter Right", "Right enter Needle", "Needle stay Top", "Top stay Needle"}},
        {-90, {"Needle stay Right", "Right stay Needle", "Needle exit Top", "Top exit Needle"}},
        {-180, {"Needle exit Right", "Right exit Needle", "Needle enter Bottom", "Bottom enter Needle"}},
        {90, {"Needle enter Left", "Left enter Needle", "Needle exit Bottom", "Bottom exit Needle"}},
    };
    Dial d;
    // One dial serves all the steps. A step's stay and exit lines come from overlaps that earlier
    // steps began.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << " at " << steps[i].needleDegrees << " degrees");
        d.turnNeedle(steps[i].needleDegrees);
        d.engine.runFrame();
        EXPECT_EQ(d.take(), steps[i].expected);
    }
}

TEST(UiTrigger2D, SwitchingOffOrRemovingAVolumeEndsItsOverlapsWithExit) {
    Dial d;
    d.engine.runFrame();
    EXPECT_EQ(d.take(), (Lines{"Needle enter Top", "Top enter Needle"}));

    eng::ObjectRef top = d.dial->findChild("Top");
    top->setActive(false);
    EXPECT_EQ(d.take(), (Lines{"Needle exit Top", "Top exit Needle"})) << "at once, not at the next step";
    d.engine.runFrame();
    EXPECT_EQ(d.take(), Lines{});
    // Unlike the exit, the new enter waits for the next frame.
    top->setActive(true);
    d.engine.runFrame();
    EXPECT_EQ(d.take(), (Lines{"Needle enter Top", "Top enter Needle"}));

    auto* needleVolume = d.needle->getComponent<eng::UiTrigger2D>();
    // Switching off the volume component alone ends its overlaps just as hiding the object does.
    needleVolume->setEnabled(false);
    EXPECT_EQ(d.take(), (Lines{"Needle exit Top", "Top exit Needle"}));
    needleVolume->setEnabled(true);
    d.engine.runFrame();
    // Drops the enter lines of the volume switched on again, so the next check starts from an
    // overlap already under way.
    d.take();

    // Removal takes effect during the frame. The volume still takes part in that frame's trigger
    // step, which gives the stay lines, and then exits as it goes, so one frame yields four lines.
    d.engine.destroy(top);
    d.engine.runFrame();
    EXPECT_EQ(d.take(), (Lines{"Needle stay Top", "Top stay Needle", "Needle exit Top", "Top exit Needle"}));

    // A template volume sitting on the needle takes no part until a copy is spawned.
    eng::ObjectRef spare = d.engine.createTemplate("Spare");
    spare->addComponent<eng::UiRect>(pinned({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {200, 200}));
    spare->addComponent<eng::UiTrigger2D>(eng::UiTrigger2D::circle());
    spare->addComponent<ContactLog>(&d.lines);
    d.engine.runFrame();
    EXPECT_EQ(d.take(), Lines{});
    // The copy lies where Top was, over the needle at 0 degrees, and logs under its own name with
    // (Clone) added.
    d.engine.spawn(spare, d.dial);
    d.engine.runFrame();
    EXPECT_EQ(d.take(), (Lines{"Needle enter Spare(Clone)", "Spare(Clone) enter Needle"}));

    d.engine.destroy(d.needle);
    d.engine.runFrame();
    EXPECT_EQ(d.take(), (Lines{"Needle stay Spare(Clone)", "Spare(Clone) stay Needle", "Needle exit Spare(Clone)",
                               "Spare(Clone) exit Needle"}));
    // With the needle gone no pair is left, so nothing may be repeated.
    d.engine.runFrame();
    EXPECT_EQ(d.take(), Lines{});
}

eng::Shape2D box(vec2 center, vec2 half, float degrees = 0.0f) {
    const float r = degrees * 3.14159265f / 180.0f;
    // u and v run from the centre to the middles of two neighbouring sides, turned by the angle.
    // Adding and subtracting them gives the corners in order around the box.
    const vec2 u = vec2(std::cos(r), std::sin(r)) * half.x;
    const vec2 v = vec2(-std::sin(r), std::cos(r)) * half.y;
    eng::Shape2D s;
    s.center = center;
    s.corners = {center - u - v, center + u - v, center + u + v, center - u + v};
    return s;
}

eng::Shape2D circle(vec2 center, float radius) {
    eng::Shape2D s;
    s.circle = true;
    s.center = center;
    s.radius = radius;
    return s;
}

TEST(UiTrigger2D, ShapesOverlapOnlyWhenTheyShareArea) {
    // Spans -10 to 10 both ways, so its corner nearest the turned boxes and outer circles is
    // 10,10.
    const eng::Shape2D square = box({0, 0}, {10, 10});
    struct Case {
        const char* name;
        eng::Shape2D other;
        bool overlaps;
    };
    // The box turned by 45 degrees at 24,24 reaches left to 24 - 14.14 = 9.86, inside the square's
    // bounds, but its near side lies on x + y = 33.86, beyond the corner's 20. At 15,15 that side
    // is at 15.86 and cuts the corner. A circle at 17,17 is 9.9 from the corner, so radius 9
    // misses and 10 overlaps.
    const std::vector<Case> cases = {
        {"boxes crossing", box({15, 0}, {10, 10}), true},
        {"boxes touching edges", box({20, 0}, {10, 10}), false},
        {"turned box clear of the corner though the bounds cross", box({24, 24}, {10, 10}, 45), false},
        {"turned box over the corner", box({15, 15}, {10, 10}, 45), true},
        {"circle clear of the corner though the bounds cross", circle({17, 17}, 9), false},
        {"circle over the corner", circle({17, 17}, 10), true},
        {"circle inside", circle({1, 2}, 2), true},
        {"box with no area inside", box({0, 0}, {0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::overlaps(square, c.other), c.overlaps);
        // Swapping the arguments must not change the answer, whichever shape comes first.
        EXPECT_EQ(eng::overlaps(c.other, square), c.overlaps);
    }
    // The radii add up to 10: centres 10 apart only touch, which does not count, and 9 apart
    // overlap.
    EXPECT_FALSE(eng::overlaps(circle({0, 0}, 5), circle({10, 0}, 5)));
    EXPECT_TRUE(eng::overlaps(circle({0, 0}, 5), circle({9, 0}, 5)));
}

}  // namespace
