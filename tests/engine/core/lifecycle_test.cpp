/*
 * Checks the order and the frame in which components receive their lifecycle calls, and how long
 * handles and delayed calls outlast a change. Recorder components write labelled, frame-stamped
 * lines into a shared Journal, which the tests compare with a full expected list, so an extra or
 * missing call fails as surely as a misplaced one. Counter components schedule delayed increments
 * to show when these fire or are dropped. Activation takes effect inside the setActive call, while
 * destroy waits for the end of the next frame run.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/support/engine_fixture.h"

namespace {

// Records every lifecycle call as "<label>.<hook>@<frame>".
struct Journal {
    std::vector<std::string> lines;
};

// Turns each hook into one journal line, stamped when the hook runs. Calls made before the first
// frame carry @0, as in "a.awake@0".
class Recorder : public eng::Cloneable<Recorder> {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    // Optional extra work for one test, run after the update line is noted so that lines it causes
    // come later in the journal.
    std::function<void(Recorder&)> onUpdate;

private:
    void note(const char* hook) {
        journal_->lines.push_back(label_ + "." + hook + "@" + std::to_string(engine().frameCount()));
    }
    std::shared_ptr<Journal> journal_;  // outlives the test body: the engine tears down later
    std::string label_;
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, StartComesBeforeFirstUpdateAndSpawnsDuringUpdateStartNextFrame) {
    auto jp = std::make_shared<Journal>();
    Journal& j = *jp;
    eng::ObjectRef a = engine.createObject("a");
    auto& rec = a->addComponent<Recorder>(jp, "a");
    bool spawned = false;
    // Captures the test's locals by reference, so it is valid only for frames run inside this
    // body. Without the flag each update of a would create another b.
    rec.onUpdate = [&](Recorder& self) {
        if (spawned) return;
        spawned = true;
        eng::ObjectRef b = self.engine().createObject("b");
        b->addComponent<Recorder>(jp, "b");
    };
    engine.runFrames(3);
    // The start phase runs before the update phase, so b starts in frame 2 ahead of a's update.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a.awake@0", "a.enable@0", "a.start@1", "a.update@1", "b.awake@1", "b.enable@1",
                                        "b.start@2", "a.update@2", "b.update@2", "a.update@3", "b.update@3"}));
}

TEST_F(LifecycleTest, DisableEnableAndDestroyPairUp) {
    auto jp = std::make_shared<Journal>();
    Journal& j = *jp;
    eng::ObjectRef parent = engine.createObject("p");
    eng::ObjectRef child = engine.createObject("c", parent);
    child->addComponent<Recorder>(jp, "c");
    engine.runFrame();
    // Drops the awake, enable, start and update lines of the first frame, leaving only what the
    // switching and removal cause.
    j.lines.clear();

    parent->setActive(false);  // the child goes inactive in the hierarchy
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    engine.runFrame();  // no update while inactive
    parent->setActive(true);
    // Takes the child along with its parent. Both still live through frame 3, which is why the
    // child gets one more update before its disable and destroy.
    engine.destroy(parent);
    EXPECT_TRUE(child) << "removal waits for the end of the frame";
    engine.runFrame();
    EXPECT_FALSE(child);
    EXPECT_FALSE(parent);
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"c.disable@1", "c.enable@2", "c.update@3", "c.disable@3", "c.destroy@3"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    auto jp = std::make_shared<Journal>();
    Journal& j = *jp;
    eng::ObjectRef o = engine.createObject("o");
    o->setActive(false);
    o->addComponent<Recorder>(jp, "o");
    engine.runFrame();
    EXPECT_TRUE(j.lines.empty());
    // Wake and enable happen inside these calls, but start waits for the next frame, so switching
    // on twice still gives a single start.
    o->setActive(true);
    o->setActive(false);
    o->setActive(true);
    engine.runFrame();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"o.awake@1", "o.enable@1", "o.disable@1", "o.enable@1", "o.start@2",
                                                 "o.update@2"}));
}

// Switching an object on and off reaches every component and every child, also
// past the first few that the walk keeps on the stack.
TEST_F(LifecycleTest, ActivationReachesEveryComponentAndChildOfALargeObject) {
    auto jp = std::make_shared<Journal>();
    Journal& j = *jp;
    // Each round builds a new parent with this many components of its own and as many children,
    // each with one component.
    for (const size_t count : {size_t{3}, size_t{8}, size_t{9}, size_t{20}}) {
        // Also discards what destroying the previous round's parent has noted.
        j.lines.clear();
        eng::ObjectRef parent = engine.createObject("parent");
        parent->setActive(false);
        std::vector<std::string> enabled;
        std::vector<std::string> disabled;
        for (size_t k = 0; k < count; ++k) {
            const std::string own = "own" + std::to_string(k);
            const std::string kid = "kid" + std::to_string(k);
            parent->addComponent<Recorder>(jp, own);
            engine.createObject(kid, parent)->addComponent<Recorder>(jp, kid);
            enabled.push_back(own + ".awake@" + std::to_string(engine.frameCount()));
            enabled.push_back(own + ".enable@" + std::to_string(engine.frameCount()));
            disabled.push_back(own + ".disable@" + std::to_string(engine.frameCount()));
        }
        // A second loop, because the parent's own components are reached before those of its
        // children, although the two were created in turn. Disabling follows the same order and is
        // not reversed. No frame runs until the lists are compared, so the stamps taken here still
        // hold.
        for (size_t k = 0; k < count; ++k) {
            const std::string kid = "kid" + std::to_string(k);
            enabled.push_back(kid + ".awake@" + std::to_string(engine.frameCount()));
            enabled.push_back(kid + ".enable@" + std::to_string(engine.frameCount()));
            disabled.push_back(kid + ".disable@" + std::to_string(engine.frameCount()));
        }
        parent->setActive(true);
        EXPECT_EQ(j.lines, enabled) << count;
        j.lines.clear();
        parent->setActive(false);
        EXPECT_EQ(j.lines, disabled) << count;
        engine.destroy(parent);
        engine.runFrame();
    }
}

// Adds one to an outside counter after a delay. The pointer is read when the call fires, so it
// must be set by then and its target must still exist.
class Counter : public eng::Cloneable<Counter> {
public:
    int* fired = nullptr;
    void fireAfter(double s, eng::TimeKind kind = eng::TimeKind::Game) {
        runAfter(
            s, [this] { ++*fired; }, kind);
    }
};

TEST_F(LifecycleTest, RemovedObjectReadsEmptyAndItsSequencesNeverFire) {
    int fired = 0;
    eng::ObjectRef o = engine.createObject("o");
    auto& c = o->addComponent<Counter>();
    c.fired = &fired;
    c.fireAfter(0.5);
    const eng::ComponentRef<Counter> cref = c.refAs<Counter>();
    engine.destroy(o);
    engine.runFrame();
    // A new object may take the freed slot; the old handles must not see it.
    eng::ObjectRef other = engine.createObject("other");
    // This one shares the counter but schedules nothing, so an increment could come only from the
    // removed component.
    other->addComponent<Counter>().fired = &fired;
    // Proves that the slot really was reused. Without that, the checks on the old handles would
    // not cover a handle whose index points at a newer object.
    EXPECT_EQ(other.id().index, o.id().index);
    EXPECT_FALSE(o);
    EXPECT_FALSE(cref);
    EXPECT_EQ(o.get(), nullptr);
    engine.runFor(2.0);
    EXPECT_EQ(fired, 0);
}

TEST_F(LifecycleTest, SequencesRunInGameOrRealTimeAndStopWhenOwnerDeactivates) {
    int fired = 0;
    eng::ObjectRef o = engine.createObject("o");
    auto& c = o->addComponent<Counter>();
    c.fired = &fired;
    engine.time().setTimeScale(0.5);
    c.fireAfter(1.0, eng::TimeKind::Game);  // needs 2 s of frames at half speed
    c.fireAfter(1.0, eng::TimeKind::Real);
    // At 60 frames a second, 61 frames make about 1.02 real seconds but only 0.51 game seconds.
    // After 60 more, game time is about 1.01 and the second call has fired.
    engine.runFrames(61);
    EXPECT_EQ(fired, 1) << "only the real-time one after 61 frames";
    engine.runFrames(60);
    EXPECT_EQ(fired, 2);

    engine.time().setTimeScale(1.0);
    c.fireAfter(0.25);
    // No frame runs between off and on, so the switch itself must drop the pending call. The
    // second that follows is well past its 0.25 delay.
    o->setActive(false);
    o->setActive(true);
    engine.runFor(1.0);
    EXPECT_EQ(fired, 2) << "deactivation stops the owner's sequences";
}

TEST_F(LifecycleTest, RemovingOneComponentKeepsTheObject) {
    auto jp = std::make_shared<Journal>();
    Journal& j = *jp;
    eng::ObjectRef o = engine.createObject("o");
    auto& rec = o->addComponent<Recorder>(jp, "r");
    auto& counter = o->addComponent<Counter>();
    // Taken while the component exists, since the plain reference rec dangles once the removal is
    // carried out.
    const auto recRef = rec.refAs<Recorder>();
    engine.runFrame();
    engine.destroy(rec);
    EXPECT_TRUE(recRef) << "still there until the end of the frame";
    engine.runFrame();
    EXPECT_FALSE(recRef);
    EXPECT_TRUE(o);
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    // Compares addresses: removing a neighbour must not move the remaining component, or
    // references handed out by addComponent would break.
    EXPECT_EQ(o->getComponent<Counter>(), &counter);
    EXPECT_EQ(j.lines.back(), "r.destroy@2");
}

}  // namespace
