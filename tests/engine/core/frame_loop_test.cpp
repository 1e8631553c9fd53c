// The frame loop's bookkeeping: the late-update pass skipped while no component
// has one, the update lists kept in attach order across removals and late starts, and timed
// sequences checked only once something can be due.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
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

// --- timed sequences -----------------------------------------------------------

// Notes the frame each of its sequences fires in.
class Timer : public eng::Cloneable<Timer> {
public:
    std::vector<std::pair<std::string, uint64_t>>* fired = nullptr;
    void after(double seconds, std::string label, eng::TimeKind kind = eng::TimeKind::Game) {
        runAfter(
            seconds, [this, label] { fired->emplace_back(label, engine().frameCount()); }, kind);
    }
};

struct SequenceCase {
    const char* label;
    // Schedules on the timer, running frames in between as it likes.
    std::function<void(eng::Engine&, Timer&)> run;
    std::vector<std::pair<std::string, uint64_t>> expected;  // label and frame, in firing order
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.label; }

class FrameSequences : public FrameLoopTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(FrameSequences, EachFiresInTheFirstFrameItIsDue) {
    const SequenceCase& c = GetParam();
    std::vector<std::pair<std::string, uint64_t>> fired;
    eng::ObjectRef o = engine.createObject("timer");
    auto& timer = o->addComponent<Timer>();
    timer.fired = &fired;
    c.run(engine, timer);
    engine.runFrames(130);
    EXPECT_EQ(fired, c.expected);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

// At 60 frames a second, a sequence due after s seconds from frame f fires in frame f + 60 s.
INSTANTIATE_TEST_SUITE_P(FrameLoop, FrameSequences,
                         ::testing::Values(SequenceCase{"EarlierOneAddedAfterALaterOne",
                                                        [](eng::Engine& e, Timer& t) {
                                                            t.after(1.0, "late");
                                                            e.runFrames(10);
                                                            t.after(0.1, "early");
                                                        },
                                                        {{"early", 16}, {"late", 60}}},
                                           SequenceCase{"OneAfterAnother",
                                                        [](eng::Engine&, Timer& t) {
                                                            t.after(0.3, "third");
                                                            t.after(0.1, "first");
                                                            t.after(0.2, "second");
                                                        },
                                                        {{"first", 6}, {"second", 12}, {"third", 18}}},
                                           SequenceCase{"RealTimeWhileGameTimeStands",
                                                        [](eng::Engine& e, Timer& t) {
                                                            e.time().setTimeScale(0.0);
                                                            t.after(0.1, "game");
                                                            t.after(1.0, "real", eng::TimeKind::Real);
                                                            e.runFrames(90);
                                                            e.time().setTimeScale(1.0);
                                                        },
                                                        {{"real", 60}, {"game", 96}}},
                                           SequenceCase{"ScheduledFromInsideASequence",
                                                        [](eng::Engine&, Timer& t) {
                                                            t.runAfter(0.5, [&t] { t.after(0.0, "chained"); });
                                                        },
                                                        {{"chained", 31}}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FrameLoopTest, ASequenceWithoutAnActionIsDroppedAtTheNextCheck) {
    eng::ObjectRef o = engine.createObject("timer");
    auto& timer = o->addComponent<Timer>();
    engine.scheduler().add(timer.refBase(), 100.0, false, {});
    EXPECT_EQ(engine.scheduler().pendingCount(), 1u);
    engine.runFrame();
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

}  // namespace
