/*
 * Drives animators through whole engine frames and checks when keyframe events fire, how states
 * change, how tracks pose child objects and how bad controller data is reported. A test loads a
 * controller into the engine's library, attaches an Animator by controller name, usually with an
 * EventProbe beside it, runs frames, and then reads the fired list, the state or the children's
 * positions. The log is captured so that error lines can be counted. Parameterised suites repeat
 * the same steps over frame lengths, handlers that interfere during an event, and broken JSON
 * fields.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace {

using nlohmann::json;

// Supplies the "Unit" and "Archer" controllers. The tests repeat timings from this file, such as
// 0.4 s for Attack and 0.3 s for Hurt, so a change to its clips has to be carried over to them.
const std::filesystem::path kFixtureFile =
    std::filesystem::path(MF_TEST_DATA_DIR) / "animator_test.json";

struct Fired {
    std::string object;
    std::string event;
    double time;  // engine time of the frame it fired in
};

// Takes every animation event, writes it to a list the test owns (so it
// survives the probe's object) and runs an optional action.
class EventProbe : public eng::Cloneable<EventProbe> {
public:
    // Has to be set before the first event arrives, because onAnimationEvent uses it without a
    // check.
    std::vector<Fired>* sink = nullptr;
    std::function<void(eng::SceneObject&)> action;

    bool onAnimationEvent(std::string_view name) override {
        // Recorded before the action runs, since the action may destroy the object whose name is
        // read here. The strings are copies, so the record stays valid afterwards.
        sink->push_back(Fired{object().name(), std::string(name), engine().time().time()});
        if (action) {
            const auto act = action;  // the action may remove this probe
            act(object());
        }
        // Reports the event as handled. Without a handler the engine logs an error for the event,
        // as ProblemsMetEveryFrameLogOneLineEach shows.
        return true;
    }
};

// One non-looping or looping clip of 0.5 s with events at its start, inside and
// at its very end (listed out of order on purpose).
json pulseController(bool loop) {
    json j = json::parse(R"({
        "name": "Pulse",
        "clips": [{"name": "Pulse", "length": 0.5,
                   "events": [{"time": 0.5, "function": "End"}, {"time": 0.0, "function": "Start"},
                              {"time": 0.2, "function": "Mid"}]}],
        "states": [{"name": "Pulse", "clip": "Pulse"}]
    })");
    j["clips"][0]["loop"] = loop;
    return j;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log);
    }

    eng::AnimationLibrary& library() { return engine->animation().library(); }

    // Counts lines, not occurrences, and looks at error level only, so a warning with the same
    // text doesn't satisfy a test.
    size_t errorsContaining(std::string_view fragment) const {
        size_t n = 0;
        for (const auto& line : log.captured()) {
            if (line.level == eng::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
        }
        return n;
    }

    // A unit with the child objects the "Unit" clips pose.
    eng::ObjectRef makeUnit(const std::string& name, bool asTemplate = false) {
        eng::ObjectRef unit = asTemplate ? engine->createTemplate(name) : engine->createObject(name);
        // The names form the paths that tracks and findChild look up: "Weapon" under the unit and
        // "Weapon/Trail" below that.
        eng::ObjectRef weapon = engine->createObject("Weapon", unit);
        engine->createObject("Trail", weapon);
        unit->addComponent<eng::Animator>("Unit");
        // All units of a test write to the same list, which is why count filters by object name as
        // well as by event.
        unit->addComponent<EventProbe>().sink = &fired;
        return unit;
    }

    size_t count(std::string_view object, std::string_view event) const {
        return static_cast<size_t>(std::count_if(
            fired.begin(), fired.end(), [&](const Fired& f) { return f.object == object && f.event == event; }));
    }

    // Declared before the engine so that it is destroyed after the engine built on it.
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
    std::vector<Fired> fired;
};

// --- event timing --------------------------------------------------------------

struct TimingCase {
    const char* label;
    double dt;
    int frames;
    bool loop;
};

class AnimatorEventTiming : public AnimatorTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AnimatorEventTiming, EachEventFiresOncePerPassInTheFrameHoldingItsKeyframe) {
    const TimingCase& c = GetParam();
    ASSERT_TRUE(library().loadJson(pulseController(c.loop)));
    eng::ObjectRef obj = engine->createObject("Pulser");
    obj->addComponent<eng::Animator>("Pulse");
    obj->addComponent<EventProbe>().sink = &fired;
    for (int i = 0; i < c.frames; ++i) engine->runFrame(c.dt);

    constexpr double kLength = 0.5;
    // Read from the engine instead of multiplying frames by dt, so that it carries the same
    // rounding as the times stored in fired.
    const double total = engine->time().time();
    const std::map<std::string, double> keyframes{{"Start", 0.0}, {"Mid", 0.2}, {"End", 0.5}};
    std::map<std::string, int> passOf;  // firings seen so far per event
    double lastKeyTime = -1.0;
    for (const Fired& f : fired) {
        // The n-th firing of an event belongs to pass n: its keyframe must lie in
        // the frame it fired in, and firings come in keyframe order.
        const double keyTime = passOf[f.event]++ * kLength + keyframes.at(f.event);
        // A frame covers the time after its start up to and including its end. Start at 0.0 lies
        // exactly on the open side of the first frame, and the small tolerance in the next check
        // lets it count there.
        EXPECT_LE(keyTime, f.time + 1e-6) << f.event;
        EXPECT_GT(keyTime, f.time - c.dt - 1e-6) << f.event;
        // Equal times are allowed because End of one pass and Start of the next both fall on the
        // same instant, for example 0.5 s.
        EXPECT_GE(keyTime, lastKeyTime) << f.event;
        lastKeyTime = keyTime;
    }
    for (const auto& [event, t] : keyframes) {
        // Worked for Loop60fps: 170 frames make about 2.83 s, so Start fires floor(5.67) + 1 = 6
        // times, Mid floor(5.27) + 1 = 6 and End floor(4.67) + 1 = 5. An event that never fired
        // reads as 0 from passOf and fails the check.
        const int expected = c.loop ? static_cast<int>(std::floor((total - t) / kLength)) + 1 : 1;
        EXPECT_EQ(passOf[event], expected) << event;
    }
    const double normalized = obj->getComponent<eng::Animator>()->normalizedTime();
    // For a looping clip normalizedTime goes on counting passes, about 5.67 after 2.83 s, while a
    // clip that plays once stays at 1.0.
    EXPECT_NEAR(normalized, c.loop ? total / kLength : 1.0, 1e-6);
}

// The looping totals, about 2.83, 3.25 and 3.9 s, lie well away from any keyframe, so rounding
// can't tip the floor in the expected count. Keep that in mind when adding a case.
INSTANTIATE_TEST_SUITE_P(AnimatorFrameSizes, AnimatorEventTiming,
                         ::testing::Values(TimingCase{"Loop60fps", 1.0 / 60.0, 170, true},
                                           TimingCase{"Loop30fps", 1.0 / 30.0, 85, true},
                                           TimingCase{"LoopFrameLongerThanClip", 0.65, 5, true},
                                           TimingCase{"LoopSeveralPassesPerFrame", 1.3, 3, true},
                                           TimingCase{"Once60fps", 1.0 / 60.0, 90, false},
                                           TimingCase{"OnceFrameLongerThanClip", 0.65, 3, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- transitions ---------------------------------------------------------------

TEST_F(AnimatorTest, BoolTriggerAndExitTimeTransitions) {
    ASSERT_TRUE(library().loadFile(kFixtureFile));
    eng::ObjectRef unit = makeUnit("Unit");
    auto& anim = *unit->getComponent<eng::Animator>();
    const double dt = engine->config().fixedFrameTime;
    EXPECT_EQ(anim.currentState(), "Idle");  // the default state, before any frame

    anim.setBool("Attacking", true);
    engine->runFrame();
    ASSERT_EQ(anim.currentState(), "Attack");
    // The transition and the first step of the new clip happen in the same frame, so Attack is
    // already one dt into its 0.4 s.
    EXPECT_NEAR(anim.normalizedTime(), dt / 0.4, 1e-9);

    // Exit time: Attack plays its whole pass before going back, then stays out.
    anim.setBool("Attacking", false);
    double before = 0.0;
    // Limited to 60 frames so that a state that never leaves fails the test instead of hanging it.
    // The frame that completes the pass still ends in Attack at 1.0; the transition is taken in
    // the frame after, so `before` finishes at exactly 1.0.
    for (int i = 0; i < 60 && anim.currentState() == "Attack"; ++i) {
        before = anim.normalizedTime();
        engine->runFrame();
        if (anim.currentState() == "Attack") {
            EXPECT_LT(before, 1.0);
        }
    }
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_DOUBLE_EQ(before, 1.0);
    // Clearing the bool after one frame didn't cut the pass short, so its event still fired, and
    // only once.
    EXPECT_EQ(count("Unit", "Strike"), 1u);

    // A trigger is consumed by the transition that uses it.
    anim.setTrigger("Hit");
    EXPECT_TRUE(anim.isTriggerSet("Hit"));
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Hurt");
    EXPECT_FALSE(anim.isTriggerSet("Hit"));

    // Any-state into the current state is skipped unless allowed; the trigger waits.
    engine->runFrame();
    const double mid = anim.normalizedTime();
    anim.setTrigger("Hit");
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Hurt");
    // Time moving past `mid` shows that Hurt played on and was not restarted.
    EXPECT_GT(anim.normalizedTime(), mid);
    EXPECT_TRUE(anim.isTriggerSet("Hit"));
    anim.setTrigger("Stagger");  // may re-enter Hurt: restarts its clip
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Hurt");
    // One dt into the 0.3 s clip means that the re-entry rewound it and then stepped it in the
    // same frame.
    EXPECT_NEAR(anim.normalizedTime(), dt / 0.3, 1e-9);
    EXPECT_FALSE(anim.isTriggerSet("Stagger"));

    // Once Hurt has left for Idle, the waiting Hit takes it straight back.
    for (int i = 0; i < 60 && anim.currentState() == "Hurt"; ++i) engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Idle");
    // The frame that enters Idle doesn't also use the waiting trigger. Leaving Hurt and returning
    // to it takes two frames, one transition in each.
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Hurt");
    EXPECT_FALSE(anim.isTriggerSet("Hit"));
    // Plays Hurt out so that the next checks start from Idle with no trigger left over.
    for (int i = 0; i < 60 && anim.currentState() == "Hurt"; ++i) engine->runFrame();

    // A reset trigger does nothing; with two matches the one listed first wins.
    anim.setTrigger("Hit");
    anim.resetTrigger("Hit");
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Idle");
    anim.setBool("Attacking", true);
    anim.setTrigger("Hit");
    engine->runFrame();
    EXPECT_EQ(anim.currentState(), "Hurt");
    // Unlike a trigger, a bool isn't used up, and losing to the Hit transition leaves it set.
    EXPECT_TRUE(anim.getBool("Attacking"));
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(AnimatorTest, PlayRestartsTheStateAndFiresItsFirstKeyframeAgain) {
    ASSERT_TRUE(library().loadJson(pulseController(true)));
    eng::ObjectRef obj = engine->createObject("Pulser");
    auto& anim = obj->addComponent<eng::Animator>("Pulse");
    obj->addComponent<EventProbe>().sink = &fired;
    engine->runFrames(6);  // 0.1 s: Start once
    EXPECT_EQ(count("Pulser", "Start"), 1u);
    EXPECT_TRUE(anim.play("Pulse"));
    // play rewinds at once, before any frame has run, but the event at time 0 fires only when the
    // next frame steps the clip.
    EXPECT_DOUBLE_EQ(anim.normalizedTime(), 0.0);
    engine->runFrame();
    EXPECT_EQ(count("Pulser", "Start"), 2u);
    // An unknown state name is refused with one error line, and the current state stays as it was.
    EXPECT_FALSE(anim.play("Nowhere"));
    EXPECT_EQ(anim.currentState(), "Pulse");
    EXPECT_EQ(errorsContaining("Nowhere"), 1u);
}

// --- switching off and removal from inside events ------------------------------

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndFiresNothing) {
    ASSERT_TRUE(library().loadJson(pulseController(true)));
    eng::ObjectRef obj = engine->createObject("Pulser");
    auto& anim = obj->addComponent<eng::Animator>("Pulse");
    obj->addComponent<EventProbe>().sink = &fired;

    // Switched off before its first frame, so not even the event at time 0 may fire during the two
    // seconds that follow.
    anim.setEnabled(false);
    engine->runFrames(120);
    EXPECT_TRUE(fired.empty());

    anim.setEnabled(true);
    engine->runFrames(15);  // 0.25 s: Start and Mid
    ASSERT_EQ(fired.size(), 2u);
    const double frozenAt = anim.normalizedTime();
    anim.setEnabled(false);
    engine->runFrames(120);
    // The object is switched off before the animator is switched on again, so no frame runs with
    // both on and each of the two switches is tested alone.
    obj->setActive(false);
    anim.setEnabled(true);
    engine->runFrames(120);  // an inactive object freezes it just the same
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_DOUBLE_EQ(anim.normalizedTime(), frozenAt);

    obj->setActive(true);
    engine->runFrames(18);  // resumes mid-pass: End at 0.5 s of clip time, then the next Start
    // The clip had reached 0.25 s, and 18 frames add 0.3 s. That makes 0.55 s, past End and the
    // next Start at 0.5 s but short of the next Mid at 0.7 s, hence exactly two more events.
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[2].event, "End");
    EXPECT_EQ(fired[3].event, "Start");
}

// Animators are visited once per frame in attach order, only once switched on:
// one switched on by an earlier animator's event steps in that same frame, one
// switched on by a later animator's event or attached by an event waits for the
// next frame, and switching one off and on again does not make it step twice.
TEST_F(AnimatorTest, AnimatorsSwitchedOnOrAddedMidFrameStepOnceInAttachOrder) {
    ASSERT_TRUE(library().loadJson(pulseController(true)));
    // The object gets its active flag before the Animator is attached, so B and D are off from the
    // start. The order of the calls is the attach order: D, A, B, C, and later E.
    auto pulser = [&](const std::string& name, bool active) {
        eng::ObjectRef o = engine->createObject(name);
        o->setActive(active);
        o->addComponent<eng::Animator>("Pulse");
        o->addComponent<EventProbe>().sink = &fired;
        return o;
    };
    eng::ObjectRef d = pulser("D", false);
    eng::ObjectRef a = pulser("A", true);
    eng::ObjectRef b = pulser("B", false);
    eng::ObjectRef c = pulser("C", true);
    // Runs for each event of A, so the early return is what keeps a second E from being created.
    a->getComponent<EventProbe>()->action = [&](eng::SceneObject&) {
        if (b->activeSelf()) return;
        b->setActive(true);
        pulser("E", true);
    };
    c->getComponent<EventProbe>()->action = [&](eng::SceneObject&) { d->setActive(true); };

    engine->runFrame();
    std::vector<std::string> order;
    for (const Fired& f : fired) order.push_back(f.object + "." + f.event);
    // A's event switches on B, whose turn is still to come, and attaches E. C's event switches on
    // D, whose turn has already passed. Only B joins this frame.
    EXPECT_EQ(order, (std::vector<std::string>{"A.Start", "B.Start", "C.Start"}));
    engine->runFrame();
    order.clear();
    for (const Fired& f : fired) order.push_back(f.object + "." + f.event);
    EXPECT_EQ(order, (std::vector<std::string>{"A.Start", "B.Start", "C.Start", "D.Start", "E.Start"}));

    auto* animC = c->getComponent<eng::Animator>();
    // If switching on again registered the animator a second time, C would step more than once a
    // frame and run ahead of A, which the comparisons below would show.
    for (int i = 0; i < 3; ++i) {
        animC->setEnabled(false);
        animC->setEnabled(true);
    }
    engine->runFrames(40);
    // Exact equality is fair here: A, B and C have all stepped in each frame since the first, by
    // the same amounts.
    EXPECT_DOUBLE_EQ(animC->normalizedTime(), a->getComponent<eng::Animator>()->normalizedTime());
    EXPECT_DOUBLE_EQ(b->getComponent<eng::Animator>()->normalizedTime(), animC->normalizedTime());
    EXPECT_EQ(engine->animation().animatorCount(), 5u);
}

struct RemovalCase {
    const char* label;
    // Run by the victim's probe on its first event, Start, while Mid and End of the same frame are
    // still due.
    std::function<void(eng::Engine&, eng::SceneObject&)> onStart;
    // Whether the test's handle to the victim should still be valid once the frames have run.
    bool objectSurvives;
};

class AnimatorEventRemoval : public AnimatorTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(AnimatorEventRemoval, LaterEventsOfTheFrameStopAndNothingBreaks) {
    const RemovalCase& c = GetParam();
    ASSERT_TRUE(library().loadJson(pulseController(false)));
    // An empty scene that gives the UnloadsTheScene case something to switch to.
    engine->registerScene("Empty", [](eng::Engine&) {});
    eng::ObjectRef victim = engine->createObject("Victim");
    victim->addComponent<eng::Animator>("Pulse");
    auto& probe = victim->addComponent<EventProbe>();
    probe.sink = &fired;
    eng::Engine& eng = *engine;
    // Captures only the engine and the test parameter, both of which outlive the probe, because
    // the handler may destroy the probe's object while this code is running.
    probe.action = [&eng, &c](eng::SceneObject& o) { c.onStart(eng, o); };
    // Attached after the victim, so its turn comes later in the same frame. Its End event shows
    // that the visit went on after the victim was changed.
    eng::ObjectRef bystander = engine->createObject("Bystander");
    bystander->addComponent<eng::Animator>("Pulse");
    bystander->addComponent<EventProbe>().sink = &fired;

    engine->runFrame(0.65);  // the whole clip in one frame
    // Extra frames, in case a stopped event would turn up late or a removed animator would still
    // be visited.
    engine->runFrames(3);
    EXPECT_EQ(count("Victim", "Start"), 1u);
    EXPECT_EQ(count("Victim", "Mid"), 0u);
    EXPECT_EQ(count("Victim", "End"), 0u);
    EXPECT_EQ(static_cast<bool>(victim), c.objectSurvives);
    // Only a scene unload takes the bystander too; otherwise it plays on.
    EXPECT_EQ(count("Bystander", "End"), bystander ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AnimatorHandlers, AnimatorEventRemoval,
    ::testing::Values(
        RemovalCase{"DestroysObject", [](eng::Engine& e, eng::SceneObject& o) { e.destroy(o.ref()); }, false},
        RemovalCase{"RemovesAnimator",
                    [](eng::Engine& e, eng::SceneObject& o) { e.destroy(*o.getComponent<eng::Animator>()); }, true},
        RemovalCase{"SwitchesAnimatorOff",
                    [](eng::Engine&, eng::SceneObject& o) { o.getComponent<eng::Animator>()->setEnabled(false); },
                    true},
        RemovalCase{"DeactivatesObject", [](eng::Engine&, eng::SceneObject& o) { o.setActive(false); }, true},
        RemovalCase{"UnloadsTheScene", [](eng::Engine& e, eng::SceneObject&) { e.loadSceneNow("Empty"); }, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A handler that drops the controller ends the frame's events at once; one that
// renames it lets the frame's events run on, but neither frame poses with the old
// controller (the arm stays where the first frame put it).
struct ControllerChangeCase {
    const char* label;
    std::function<void(eng::Animator&)> change;
    std::vector<std::string> events;  // fired in the long second frame
};

// GoogleTest finds this by argument-dependent lookup and prints the label; its default for such a
// struct is a dump of raw bytes.
void PrintTo(const ControllerChangeCase& c, std::ostream* os) { *os << c.label; }

class AnimatorControllerChange : public AnimatorTest, public ::testing::WithParamInterface<ControllerChangeCase> {};

TEST_P(AnimatorControllerChange, HandlerChangingTheControllerStopsThePoseOfItsFrame) {
    const ControllerChangeCase& c = GetParam();
    ASSERT_TRUE(library().loadJson(json::parse(R"({
        "name": "Mover",
        "clips": [{"name": "Move", "length": 0.5, "loop": true,
                   "events": [{"time": 0.1, "function": "Cut"}, {"time": 0.3, "function": "Late"}],
                   "tracks": [{"path": "Arm", "type": "position",
                               "keys": [{"time": 0.0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 0, 0]}]}]}],
        "states": [{"name": "Move", "clip": "Move"}]
    })")));
    eng::ObjectRef mover = engine->createObject("Mover");
    eng::ObjectRef arm = engine->createObject("Arm", mover);
    auto& anim = mover->addComponent<eng::Animator>("Mover");
    auto& probe = mover->addComponent<EventProbe>();
    probe.sink = &fired;
    // Runs on each event, so the renaming case sets the same name five times over.
    probe.action = [&](eng::SceneObject&) { c.change(anim); };

    engine->runFrame(0.05);
    // 0.05 s into a 0.5 s move from x = 0 to x = 1 puts the arm at 0.1. No event lies that early,
    // so the controller is still untouched.
    ASSERT_FLOAT_EQ(arm->localPosition().x, 0.1f);
    // The frame runs from 0.05 to 1.25 s. Cut falls at 0.1, 0.6 and 1.1 and Late at 0.3 and 0.8,
    // which gives the five events of the renaming case.
    engine->runFrame(1.2);  // two pass ends inside the frame
    std::vector<std::string> events;
    for (const Fired& f : fired) events.push_back(f.event);
    EXPECT_EQ(events, c.events);
    // A pose at 1.25 s would be halfway through the third pass and put the arm at 0.5, so 0.1
    // proves that this frame wrote no position.
    EXPECT_FLOAT_EQ(arm->localPosition().x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    AnimatorHandlers, AnimatorControllerChange,
    ::testing::Values(ControllerChangeCase{"Drops", [](eng::Animator& a) { a.setController(nullptr); }, {"Cut"}},
                      ControllerChangeCase{"Renames", [](eng::Animator& a) { a.controllerName = "Elsewhere"; },
                                           {"Cut", "Late", "Cut", "Late", "Cut"}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- tracks and copies ---------------------------------------------------------

TEST_F(AnimatorTest, PositionAndActiveTracksPoseChildren) {
    ASSERT_TRUE(library().loadFile(kFixtureFile));
    eng::ObjectRef unit = makeUnit("Unit");
    eng::ObjectRef weapon = unit->findChild("Weapon");
    eng::ObjectRef trail = unit->findChild("Weapon/Trail");
    unit->getComponent<eng::Animator>()->play("Attack");
    constexpr double dt = 0.035;  // no frame ends on a key
    // Makes 11 frames and ends at 0.385 s, still inside the 0.4 s clip.
    for (int i = 1; i * dt < 0.4; ++i) {
        engine->runFrame(dt);
        const double t = engine->time().time();
        // For example, t = 0.035 gives 0.175 on the way out and t = 0.28 gives 0.6 on the way
        // back.
        const double z = t <= 0.2 ? t / 0.2 : (0.4 - t) / 0.2;  // out to 1 and back
        EXPECT_NEAR(weapon->localPosition().z, z, 1e-5) << t;
        EXPECT_FLOAT_EQ(weapon->localPosition().x, 0.0f);
        // The active track holds its value between keys instead of blending. The frames nearest
        // its switches end at 0.105 s and 0.315 s, so neither lands on one.
        EXPECT_EQ(trail->activeSelf(), t >= 0.1 && t < 0.3) << t;
    }
}

TEST_F(AnimatorTest, SpawnedCopiesKeepTheirOwnParametersAndPoseTheirOwnChildren) {
    ASSERT_TRUE(library().loadFile(kFixtureFile));
    eng::ObjectRef templ = makeUnit("Soldier", true);
    eng::ObjectRef a = engine->spawn(templ);
    eng::ObjectRef b = engine->spawn(templ);
    auto& animA = *a->getComponent<eng::Animator>();
    auto& animB = *b->getComponent<eng::Animator>();

    animA.setBool("Attacking", true);
    engine->runFrames(12);  // 0.2 s: A's weapon fully forward
    EXPECT_EQ(animA.currentState(), "Attack");
    EXPECT_EQ(animB.currentState(), "Idle");
    EXPECT_TRUE(animA.getBool("Attacking"));
    EXPECT_FALSE(animB.getBool("Attacking"));
    // The template was the source of both copies, and nothing done to a copy may find its way back
    // to it.
    EXPECT_FALSE(templ->getComponent<eng::Animator>()->getBool("Attacking"));
    EXPECT_NEAR(a->findChild("Weapon")->localPosition().z, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(b->findChild("Weapon")->localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(templ->findChild("Weapon")->localPosition().z, 0.0f);

    // A is about halfway through Attack at this point, so only a trigger shared between the copies
    // could move it out of that state.
    animB.setTrigger("Hit");
    engine->runFrame();
    EXPECT_EQ(animB.currentState(), "Hurt");
    EXPECT_EQ(animA.currentState(), "Attack");
}

// Tracks find their targets by path; renaming, moving or copying things must not
// leave a track posing an object the path no longer names.
TEST_F(AnimatorTest, TracksFollowRenamesMovesAndCopies) {
    ASSERT_TRUE(library().loadFile(kFixtureFile));
    eng::ObjectRef unit = makeUnit("Unit");
    eng::ObjectRef weapon = unit->findChild("Weapon");
    eng::ObjectRef spare = engine->createObject("Spare", unit);
    unit->getComponent<eng::Animator>()->play("Attack");
    engine->runFrame(0.05);
    // The weapon moves from 0 to 1 in 0.2 s, so each 0.05 s frame adds 0.25. The later positions
    // in this test follow from that.
    EXPECT_NEAR(weapon->localPosition().z, 0.25f, 1e-5);

    // Another child takes the name: the track poses that one from now on.
    weapon->setName("OldWeapon");
    spare->setName("Weapon");
    engine->runFrame(0.05);
    EXPECT_NEAR(spare->localPosition().z, 0.5f, 1e-5);
    EXPECT_NEAR(weapon->localPosition().z, 0.25f, 1e-5);

    // A copy of the unit poses its own child, not the original's.
    eng::ObjectRef copy = engine->spawn(unit);
    // With the original stopped, any further movement of `spare` could only come from the copy
    // posing the wrong child.
    unit->getComponent<eng::Animator>()->setEnabled(false);
    engine->runFrame(0.05);
    // The copy goes on from the clip time the original had reached: 0.10 s plus this frame is 0.15
    // s, which is 0.75.
    EXPECT_NEAR(copy->findChild("Weapon")->localPosition().z, 0.75f, 1e-5);
    EXPECT_NEAR(spare->localPosition().z, 0.5f, 1e-5);

    // Moved out from under the copy, the posed child is left alone.
    eng::ObjectRef copyWeapon = copy->findChild("Weapon");
    copyWeapon->setParent(eng::ObjectRef(), false);
    engine->runFrame(0.05);
    // At 0.20 s the track would put its target at 1.0, so staying at 0.75 shows that the child is
    // no longer posed.
    EXPECT_NEAR(copyWeapon->localPosition().z, 0.75f, 1e-5);
}

// --- bad data ------------------------------------------------------------------

json validController() {
    // Valid as it stands, so that each case can break a single field and the one error must come
    // from it. The cases address entries by index, for example /clips/0 for Swing and
    // /parameters/1 for Ready; reordering the entries would aim them at the wrong field.
    return json::parse(R"({
        "name": "Bad",
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Ready", "type": "bool", "default": true}],
        "clips": [{"name": "Swing", "length": 0.5, "loop": false,
                   "events": [{"time": 0.25, "function": "Hit"}],
                   "tracks": [{"path": "Arm", "type": "position", "keys": [{"time": 0, "value": [0, 0, 1]}]}]},
                  {"name": "Rest", "length": 1.0, "loop": true}],
        "states": [{"name": "Rest", "clip": "Rest"}, {"name": "Swing", "clip": "Swing"}],
        "transitions": [{"from": "Rest", "to": "Swing", "conditions": [{"param": "Go"}]}]
    })");
}

struct BadField {
    const char* pointer;
    // JSON text that gets parsed, so a string value carries its own escaped quotes while -1 or []
    // stands bare.
    const char* value;
    const char* mentions;
};

class AnimatorBadData : public AnimatorTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(AnimatorBadData, ControllerIsSkippedWithOneErrorLine) {
    const BadField& c = GetParam();
    json j = validController();
    // Assigning through a JSON pointer adds a missing member. The cases for defaultState, equals
    // and exitTime depend on this, as validController has none of them.
    j[json::json_pointer(c.pointer)] = json::parse(c.value);
    EXPECT_FALSE(library().loadJson(j));
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(errorsContaining("'Bad'"), 1u);
    EXPECT_EQ(errorsContaining(c.mentions), 1u) << log.captured().back().text;
    // A controller with one bad field is dropped whole; no partly loaded version stays in the
    // library.
    EXPECT_EQ(library().get("Bad"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AnimatorFields, AnimatorBadData,
                         ::testing::Values(BadField{"/clips/0/length", "-1", "length"},
                                           BadField{"/clips/0/length", "\"long\"", "must be a number"},
                                           BadField{"/clips/0/events/0/time", "0.75", "outside the clip"},
                                           BadField{"/clips/0/events/0/function", "7", "must be a string"},
                                           BadField{"/clips/0/loop", "\"yes\"", "true or false"},
                                           BadField{"/clips/0/tracks/0/type", "\"scale\"", "unknown track type"},
                                           BadField{"/clips/0/tracks/0/keys/0/value", "[1, 2]", "[x, y, z]"},
                                           BadField{"/clips/0/tracks/0/keys", "[]", "must not be empty"},
                                           BadField{"/clips/1/name", "\"Swing\"", "defined twice"},
                                           BadField{"/states/0/clip", "\"Nope\"", "unknown clip"},
                                           BadField{"/states", "[]", "must not be empty"},
                                           BadField{"/defaultState", "\"Nope\"", "unknown state"},
                                           BadField{"/parameters/1/type", "\"float\"", "unknown type"},
                                           BadField{"/transitions/0/from", "\"Nowhere\"", "unknown state"},
                                           BadField{"/transitions/0/conditions/0/param", "\"Nope\"",
                                                    "unknown parameter"},
                                           BadField{"/transitions/0/conditions/0/equals", "true", "takes no"},
                                           BadField{"/transitions/0/exitTime", "1", "true or false"}));

TEST_F(AnimatorTest, BadFilesAndEntriesAreLoggedAndTheRestLoads) {
    // One bad entry makes the call return false, yet the good controller after it is still stored.
    // The 42 has no name to report, so the error line shows '?'.
    EXPECT_FALSE(library().loadJson(json::array({42, validController()})));
    EXPECT_EQ(errorsContaining("controller '?' skipped"), 1u);
    EXPECT_NE(library().get("Bad"), nullptr);

    EXPECT_FALSE(library().loadFile(std::filesystem::path(testing::TempDir()) / "no_such_animations.json"));
    EXPECT_EQ(errorsContaining("cannot open"), 1u);
    const auto broken = std::filesystem::path(testing::TempDir()) / "animator_test_broken.json";
    // The JSON is cut off in mid-object. The temporary stream closes the file at the end of the
    // statement, before loadFile opens it.
    std::ofstream(broken) << "{\"controllers\": [ {\"name\": ";
    EXPECT_FALSE(library().loadFile(broken));
    EXPECT_EQ(errorsContaining("not valid JSON"), 1u);
    std::filesystem::remove(broken);
    EXPECT_EQ(log.errorCount(), 3u);

    EXPECT_TRUE(library().loadFile(kFixtureFile));
    EXPECT_NE(library().get("Unit"), nullptr);
    EXPECT_NE(library().get("Archer"), nullptr);
    // Still the three errors from above, so loading the good file added none.
    EXPECT_EQ(log.errorCount(), 3u);
}

TEST_F(AnimatorTest, ProblemsMetEveryFrameLogOneLineEach) {
    ASSERT_TRUE(library().loadFile(kFixtureFile));
    eng::ObjectRef archer = engine->createObject("Archer");  // nobody handles its events
    auto& anim = archer->addComponent<eng::Animator>("Archer");
    eng::ObjectRef ghost = engine->createObject("Ghost");
    auto& lost = ghost->addComponent<eng::Animator>("NoSuchController");
    // At the default frame time this is five seconds, in which the same problems come up again and
    // again but may be logged only once each.
    for (int i = 0; i < 300; ++i) {
        anim.setBool("Missing", true);
        engine->runFrame();
    }
    EXPECT_EQ(errorsContaining("ArcherShooter"), 1u);
    EXPECT_EQ(errorsContaining("ArcherIdle"), 1u);
    EXPECT_EQ(errorsContaining("NoSuchController"), 1u);
    EXPECT_EQ(errorsContaining("Missing"), 1u);
    // Two events without a handler, one unknown controller and one unknown parameter.
    EXPECT_EQ(log.errorCount(), 4u);
    EXPECT_EQ(lost.currentState(), "");
    // The errors don't stop playback: the archer is still in its state after the 300 frames.
    EXPECT_EQ(anim.currentState(), "Shoot");

    // The controller can arrive later: the name resolves on the next step.
    lost.controllerName = "Archer";
    ghost->addComponent<EventProbe>().sink = &fired;
    // Long enough for both events of the first pass and too short for either to come round again,
    // so each count is exactly one.
    engine->runFor(0.8);
    EXPECT_EQ(count("Ghost", "ArcherShooter"), 1u);
    EXPECT_EQ(count("Ghost", "ArcherIdle"), 1u);
}

}  // namespace
