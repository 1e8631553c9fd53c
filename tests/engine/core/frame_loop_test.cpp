// The frame loop's bookkeeping: the late-update pass skipped while no component
// has one, and the update lists kept in attach order across removals and late starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/support/engine_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Notes "<label>.update" each frame.
class Ticker : public eng::Cloneable<Ticker> {
public:
    Ticker(std::shared_ptr<Lines> lines, std::string label) : lines_(std::move(lines)), label_(std::move(label)) {}
    void update() override { lines_->push_back(label_ + ".update"); }

private:
    std::shared_ptr<Lines> lines_;
    std::string label_;
};

// Notes "<label>.late" each frame, and nothing in update.
class LateTicker : public eng::Cloneable<LateTicker> {
public:
    LateTicker(std::shared_ptr<Lines> lines, std::string label) : lines_(std::move(lines)), label_(std::move(label)) {}
    void lateUpdate() override { lines_->push_back(label_ + ".late"); }

private:
    std::shared_ptr<Lines> lines_;
    std::string label_;
};

class FrameLoopTest : public EngineTest {
protected:
    // One frame's lines.
    Lines frame() {
        lines->clear();
        engine.runFrame();
        return *lines;
    }

    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
};

// The outside services are ticked from the frame hooks: after the queued actions of
// the frame, before the components update, on real time even while the game is paused.
TEST_F(FrameLoopTest, HooksRunOnceAFrameAfterTheQueueAndBeforeTheUpdatesOnUnscaledTime) {
    std::vector<double> times;
    engine.addFrameHook([&](double real) {
        lines->push_back("first hook");
        times.push_back(real);
    });
    engine.addFrameHook([&](double) { lines->push_back("second hook"); });
    engine.createObject("a")->addComponent<Ticker>(lines, "a");
    engine.runFrame();  // the ticker starts
    engine.actions().post([&] { lines->push_back("action"); });
    engine.time().setTimeScale(0.0);
    lines->clear();
    engine.runFrame(0.25);
    EXPECT_EQ(*lines, (Lines{"action", "first hook", "second hook", "a.update"}));
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[1] - times[0], 0.25) << "real time runs on while game time stands";
}

TEST_F(FrameLoopTest, LateUpdatesRunForEveryComponentThatHasOneWheneverItArrives) {
    eng::ObjectRef a = engine.createObject("a");
    a->addComponent<Ticker>(lines, "a");
    engine.runFrames(3);  // frames with no late updater at all
    eng::ObjectRef b = engine.createObject("b");
    b->addComponent<LateTicker>(lines, "b");
    EXPECT_EQ(frame(), (Lines{"a.update", "b.late"}));

    // Gone at the end of the frame, then one more arrives in its place.
    engine.destroy(b);
    EXPECT_EQ(frame(), (Lines{"a.update", "b.late"}));
    EXPECT_EQ(frame(), (Lines{"a.update"}));
    eng::ObjectRef c = engine.createObject("c");
    c->addComponent<LateTicker>(lines, "c");
    EXPECT_EQ(frame(), (Lines{"a.update", "c.late"}));

    // One attached to an inactive object waits for its activation.
    eng::ObjectRef d = engine.createObject("d");
    d->setActive(false);
    d->addComponent<LateTicker>(lines, "d");
    EXPECT_EQ(frame(), (Lines{"a.update", "c.late"}));
    d->setActive(true);
    EXPECT_EQ(frame(), (Lines{"a.update", "c.late", "d.late"}));
}

TEST_F(FrameLoopTest, RemovalsAnywhereKeepTheRestUpdatingInAttachOrder) {
    std::vector<eng::ObjectRef> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(engine.createObject("o" + std::to_string(i)));
        objects.back()->addComponent<Ticker>(lines, std::to_string(i));
    }
    engine.runFrame();
    engine.destroy(objects[4]);  // a later one first, then an earlier one, then two together
    EXPECT_EQ(frame(), (Lines{"0.update", "1.update", "2.update", "3.update", "4.update", "5.update"}));
    engine.destroy(objects[1]);
    EXPECT_EQ(frame(), (Lines{"0.update", "1.update", "2.update", "3.update", "5.update"}));
    eng::ObjectRef late = engine.createObject("o6");
    late->addComponent<Ticker>(lines, "6");
    engine.destroy(objects[0]);
    engine.destroy(objects[5]);
    EXPECT_EQ(frame(), (Lines{"0.update", "2.update", "3.update", "5.update", "6.update"}));
    objects[3]->addComponent<Ticker>(lines, "3b");
    EXPECT_EQ(frame(), (Lines{"2.update", "3.update", "6.update", "3b.update"}));
    engine.destroy(*objects[3]->getComponent<Ticker>());  // a component, not its object
    EXPECT_EQ(frame(), (Lines{"2.update", "3.update", "6.update", "3b.update"}));
    EXPECT_EQ(frame(), (Lines{"2.update", "6.update", "3b.update"}));
}

TEST_F(FrameLoopTest, AComponentThatStartsLateStillUpdatesInAttachOrder) {
    eng::ObjectRef early = engine.createObject("early");
    early->setActive(false);
    early->addComponent<Ticker>(lines, "early");
    early->addComponent<LateTicker>(lines, "early");
    eng::ObjectRef later = engine.createObject("later");
    later->addComponent<Ticker>(lines, "later");
    later->addComponent<LateTicker>(lines, "later");
    EXPECT_EQ(frame(), (Lines{"later.update", "later.late"}));
    early->setActive(true);
    EXPECT_EQ(frame(), (Lines{"early.update", "later.update", "early.late", "later.late"}));

    // A template's components never start; a copy's start after every older one.
    eng::ObjectRef templ = engine.createTemplate("templ");
    templ->addComponent<Ticker>(lines, "copy");
    engine.spawn(templ);
    EXPECT_EQ(frame(), (Lines{"early.update", "later.update", "copy.update", "early.late", "later.late"}));
}

// Notes "<label>.pause <state>" when the application pauses or resumes.
class PauseListener : public eng::Cloneable<PauseListener> {
public:
    PauseListener(std::shared_ptr<Lines> lines, std::string label)
        : lines_(std::move(lines)), label_(std::move(label)) {}
    void onApplicationPause(bool paused) override { lines_->push_back(label_ + ".pause " + (paused ? "on" : "off")); }
    void update() override { lines_->push_back(label_ + ".update"); }

private:
    std::shared_ptr<Lines> lines_;
    std::string label_;
};

// Pausing tells each active, enabled component once per change, kept objects
// included; while paused no frame runs, time stands still and queued actions wait.
TEST_F(FrameLoopTest, PauseTellsActiveComponentsOnceAndHoldsEveryFrameUntilResumed) {
    eng::ObjectRef kept = engine.createObject("kept");
    kept->addComponent<PauseListener>(lines, "kept");
    engine.keepAcrossLoads(kept);
    engine.createObject("a")->addComponent<PauseListener>(lines, "a");
    eng::ObjectRef off = engine.createObject("off");
    off->addComponent<PauseListener>(lines, "off");
    off->setActive(false);
    engine.runFrame();
    lines->clear();

    engine.setApplicationPaused(true);
    engine.setApplicationPaused(true);
    EXPECT_EQ(*lines, (Lines{"kept.pause on", "a.pause on"}));

    const double time = engine.time().time();
    const uint64_t frames = engine.frameCount();
    bool ran = false;
    engine.actions().post([&ran] { ran = true; });
    EXPECT_EQ(frame(), Lines{});
    engine.runFor(1.0);
    EXPECT_EQ(engine.time().time(), time);
    EXPECT_EQ(engine.frameCount(), frames);
    EXPECT_FALSE(ran);

    engine.setApplicationPaused(false);
    EXPECT_EQ(*lines, (Lines{"kept.pause off", "a.pause off"}));
    EXPECT_EQ(frame(), (Lines{"kept.update", "a.update"}));
    EXPECT_TRUE(ran);
}

}  // namespace
