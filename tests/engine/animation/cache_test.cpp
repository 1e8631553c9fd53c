// What an Animator remembers between calls: the transition check that took
// nothing, and parameter indices found by name. Each case changes one thing
// that remembered answer depends on and checks the animator notices.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/support/engine_fixture.h"

namespace {

// Rest goes to Hold on `go` and to Spin on `kick`; Hold stays; Spin goes to Done
// on `go`; the short Once clip goes to Done once it has played.
const char* kGate = R"({
    "name": "Gate",
    "parameters": [{"name": "go", "type": "bool"}, {"name": "kick", "type": "trigger"}],
    "clips": [{"name": "Loop", "length": 1.0, "loop": true}, {"name": "Short", "length": 0.1}],
    "states": [{"name": "Rest", "clip": "Loop"}, {"name": "Hold", "clip": "Loop"},
               {"name": "Spin", "clip": "Loop"}, {"name": "Once", "clip": "Short"},
               {"name": "Done", "clip": "Loop"}],
    "transitions": [
        {"from": "Rest", "to": "Hold", "conditions": [{"param": "go"}]},
        {"from": "Rest", "to": "Spin", "conditions": [{"param": "kick"}]},
        {"from": "Spin", "to": "Done", "conditions": [{"param": "go"}]},
        {"from": "Once", "to": "Done", "exitTime": true}
    ]
})";

class AnimCacheTest : public EngineTest {
protected:
    eng::Animator& makeAnimator() {
        EXPECT_TRUE(engine.animation().library().loadJson(nlohmann::json::parse(kGate)));
        eng::ObjectRef o = engine.createObject("Gated");
        return o->addComponent<eng::Animator>("Gate");
    }
};

struct QuietCase {
    const char* label;
    std::function<void(eng::Animator&)> before;  // then a few frames that take no transition
    std::function<void(eng::Animator&)> change;  // what the next frames must notice
    int frames;
    const char* expected;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.label; }

class AnimQuietTransitions : public AnimCacheTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(AnimQuietTransitions, AChangeAfterQuietFramesIsTakenNextFrame) {
    const QuietCase& c = GetParam();
    eng::Animator& anim = makeAnimator();
    if (c.before) c.before(anim);
    engine.runFrames(5);
    const std::string settled = anim.currentState();
    engine.runFrames(3);
    ASSERT_EQ(anim.currentState(), settled);  // quiet frames
    c.change(anim);
    engine.runFrames(c.frames);
    EXPECT_EQ(anim.currentState(), c.expected);
    EXPECT_EQ(log.errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AnimCache, AnimQuietTransitions,
    ::testing::Values(QuietCase{"BoolSet", nullptr, [](eng::Animator& a) { a.setBool("go", true); }, 1, "Hold"},
                      QuietCase{"TriggerSet", nullptr, [](eng::Animator& a) { a.setTrigger("kick"); }, 1, "Spin"},
                      // Nothing but time changes: the pass finishing must be seen.
                      QuietCase{"ExitTimeReached", nullptr, [](eng::Animator& a) { a.play("Once"); }, 8, "Done"},
                      // Same parameter values, another state whose condition already holds.
                      QuietCase{"PlayIntoHoldingState", [](eng::Animator& a) { a.setBool("go", true); },
                                [](eng::Animator& a) { a.play("Spin"); }, 1, "Done"},
                      // A bool set and cleared again between frames changes nothing.
                      QuietCase{"BoolSetAndCleared", nullptr,
                                [](eng::Animator& a) {
                                    a.setBool("go", true);
                                    a.setBool("go", false);
                                },
                                3, "Rest"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimCacheTest, ExitTimeLeavesInTheFrameAfterThePassEnds) {
    eng::Animator& anim = makeAnimator();
    engine.runFrames(3);
    anim.play("Once");
    for (int i = 0; i < 2; ++i) {  // 0.1 s: the pass ends in the second frame
        engine.runFrame(0.05);
        EXPECT_EQ(anim.currentState(), "Once") << i;
    }
    EXPECT_DOUBLE_EQ(anim.normalizedTime(), 1.0);
    engine.runFrame(0.05);
    EXPECT_EQ(anim.currentState(), "Done");
}

// Two controllers built by hand: A has `c` second; B names `c` twice, and its
// transition reads the first one, which is the one setBool must reach.
std::shared_ptr<eng::AnimatorController> handBuilt(const std::string& name, const std::vector<std::string>& params) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = name;
    for (const std::string& p : params) c->parameters.push_back(eng::AnimatorParameter{p});
    c->clips.push_back(eng::AnimationClip{"Loop", 1.0, true, {}, {}, {}});
    c->states = {eng::AnimatorState{"Off", 0}, eng::AnimatorState{"On", 0}};
    eng::AnimatorTransition t;
    t.from = 0;
    t.to = 1;
    t.conditions.push_back(eng::TransitionCondition{0, true});
    c->transitions.push_back(t);
    return c;
}

TEST_F(AnimCacheTest, NamesFoundOnOneControllerAreLookedUpAgainOnTheNext) {
    eng::ObjectRef o = engine.createObject("Swapper");
    auto& anim = o->addComponent<eng::Animator>();
    anim.setController(handBuilt("A", {"a", "c"}));
    anim.setBool("c", true);
    EXPECT_TRUE(anim.getBool("c"));

    anim.setController(handBuilt("B", {"c", "c"}));
    EXPECT_FALSE(anim.getBool("c"));
    anim.setBool("c", true);
    EXPECT_TRUE(anim.getBool("c"));
    engine.runFrame();
    EXPECT_EQ(anim.currentState(), "On");
}

TEST_F(AnimCacheTest, ANameReusingAnotherNamesAddressFindsItsOwnParameter) {
    eng::Animator& anim = makeAnimator();
    std::string name = "go";
    anim.setBool(name, true);
    name = "kx";  // same buffer, same length, another (unknown) name
    anim.setBool(name, false);
    EXPECT_TRUE(anim.getBool("go"));
    EXPECT_EQ(log.errorCount(), 1u);  // 'kx' is not a parameter
    name = "kick";
    anim.setBool(name, true);  // a trigger: the bool call is refused
    EXPECT_FALSE(anim.isTriggerSet("kick"));
    anim.setTrigger(name);
    EXPECT_TRUE(anim.isTriggerSet("kick"));
    EXPECT_EQ(log.errorCount(), 2u);
}

// Names of every length the word compare treats differently (single bytes, two
// four-byte words, eight-byte words with an overlapping last one), each changed
// at one position in the same buffer: the original's remembered index is not taken.
TEST_F(AnimCacheTest, ANameChangedAtAnyOnePositionIsNotTakenForTheOriginal) {
    std::vector<std::string> names;
    for (size_t n = 1; n <= 20; ++n) names.push_back(std::string("abcdefghijklmnopqrst").substr(0, n));
    eng::ObjectRef o = engine.createObject("Lengths");
    auto& anim = o->addComponent<eng::Animator>();
    anim.setController(handBuilt("Lengths", names));
    char buffer[32];
    size_t changed = 0;
    for (const std::string& original : names) {
        for (size_t k = 0; k < original.size(); ++k) {
            const std::string_view name(buffer, original.size());
            std::memcpy(buffer, original.data(), original.size());
            anim.setBool(name, true);  // remembered for this buffer
            buffer[k] = 'Z';
            anim.setBool(name, false);  // an unknown name now
            ++changed;
            EXPECT_TRUE(anim.getBool(original)) << original << " changed at " << k;
            anim.setBool(original, false);
        }
    }
    EXPECT_EQ(log.errorCount(), changed);
}

// The controller in use is the one named: a name changed in place (same length,
// one character, in the last word) is resolved again before a parameter is set.
TEST_F(AnimCacheTest, AControllerNameChangedInPlaceIsResolvedAgain) {
    nlohmann::json gate = nlohmann::json::parse(kGate);
    gate["name"] = "GateNumber1";
    ASSERT_TRUE(engine.animation().library().loadJson(gate));
    gate["name"] = "GateNumber2";
    gate["parameters"][0]["name"] = "up";
    for (auto& t : gate["transitions"]) {
        if (t.contains("conditions") && t["conditions"][0]["param"] == "go") t["conditions"][0]["param"] = "up";
    }
    ASSERT_TRUE(engine.animation().library().loadJson(gate));
    eng::ObjectRef o = engine.createObject("Renamed");
    auto& anim = o->addComponent<eng::Animator>("GateNumber1");
    anim.setBool("go", true);
    EXPECT_EQ(log.errorCount(), 0u);
    anim.controllerName[10] = '2';
    anim.setBool("go", true);
    EXPECT_EQ(log.errorCount(), 1u) << "GateNumber2 has no 'go'";
    anim.setBool("up", true);
    EXPECT_TRUE(anim.getBool("up"));
    engine.runFrame();
    EXPECT_EQ(anim.currentState(), "Hold");
    EXPECT_EQ(log.errorCount(), 1u);
}

}  // namespace
