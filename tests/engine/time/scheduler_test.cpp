// Timed sequences as the frame loop runs them: each fires in the first frame it is
// due, whatever order they were added in and whichever clock they follow, and the
// scheduler is checked only once something can be due.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/support/engine_fixture.h"

namespace {

// Notes the frame each of its sequences fires in.
class Timer : public eng::Cloneable<Timer> {
public:
    std::vector<std::pair<std::string, uint64_t>>* fired = nullptr;
    void after(double seconds, std::string label, eng::TimeKind kind = eng::TimeKind::Game) {
        runAfter(
            seconds, [this, label] { fired->emplace_back(label, engine().frameCount()); }, kind);
    }
};

using SchedulerTest = EngineTest;

struct SequenceCase {
    const char* label;
    // Schedules on the timer, running frames in between as it likes.
    std::function<void(eng::Engine&, Timer&)> run;
    std::vector<std::pair<std::string, uint64_t>> expected;  // label and frame, in firing order
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.label; }

class SequenceTiming : public SchedulerTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTiming, EachFiresInTheFirstFrameItIsDue) {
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
INSTANTIATE_TEST_SUITE_P(Scheduler, SequenceTiming,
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

TEST_F(SchedulerTest, ASequenceWithoutAnActionIsDroppedAtTheNextCheck) {
    eng::ObjectRef o = engine.createObject("timer");
    auto& timer = o->addComponent<Timer>();
    engine.scheduler().add(timer.refBase(), 100.0, false, {});
    EXPECT_EQ(engine.scheduler().pendingCount(), 1u);
    engine.runFrame();
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

}  // namespace
