#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "<Event> <receiver><-<other>" for every physics callback it gets.
class Recorder : public eng::Cloneable<Recorder> {
public:
    explicit Recorder(Lines* lines = nullptr, std::string label = "") : lines_(lines), label_(std::move(label)) {}

    std::function<void(Recorder&, const std::string&, eng::Collider&)> hook;

    void onTriggerEnter(eng::Collider& o) override { note("TriggerEnter", o); }
    void onTriggerStay(eng::Collider& o) override { note("TriggerStay", o); }
    void onTriggerExit(eng::Collider& o) override { note("TriggerExit", o); }
    void onContactEnter(eng::Collider& o) override { note("ContactEnter", o); }
    void onContactStay(eng::Collider& o) override { note("ContactStay", o); }
    void onContactExit(eng::Collider& o) override { note("ContactExit", o); }

private:
    void note(const std::string& event, eng::Collider& other) {
        const std::string receiver = label_.empty() ? object().name() : label_;
        lines_->push_back(event + " " + receiver + "<-" + other.object().name());
        if (hook) hook(*this, event, other);
    }

    Lines* lines_;
    std::string label_;
};

// Hears the physics only through what its base overrides.
class StayCounterBase : public eng::Component {
public:
    int stays = 0;
    void onTriggerStay(eng::Collider&) override { ++stays; }

protected:
    StayCounterBase() = default;
    StayCounterBase(const StayCounterBase&) = default;
};
class StayCounter : public eng::Cloneable<StayCounter, StayCounterBase> {};

class PhysicsWorldEvents : public ::testing::Test {
protected:
    PhysicsWorldEvents() { log_.setEchoToStderr(false); }

    eng::SceneObject& make(const std::string& name, glm::vec3 position, eng::ObjectRef parent = {}) {
        eng::SceneObject& o = *engine_.createObject(name, parent).get();
        o.setLocalPosition(position);
        o.addComponent<Recorder>(&lines_);
        return o;
    }
    static eng::SphereCollider& sphere(eng::SceneObject& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<eng::SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    static eng::BoxCollider& box(eng::SceneObject& o, glm::vec3 size, bool trigger = false) {
        auto& c = o.addComponent<eng::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    Lines step() {
        lines_.clear();
        engine_.physics().step(1.0 / 60.0);
        return lines_;
    }
    Lines frame() {
        lines_.clear();
        engine_.runFrame();
        return lines_;
    }

    Lines lines_;  // outlives the engine: its teardown still reports Exits
    eng::Log log_;
    eng::Engine engine_{eng::EngineConfig{}, log_};
};

TEST_F(PhysicsWorldEvents, EnterStayExitComeInPairOrderAcrossSeveralPairsWhileMoving) {
    // Registration order: Z (trigger, no body), P (body), W (solid, no body), Q (body).
    eng::SceneObject& z = make("Z", {0, 0, 0});
    box(z, glm::vec3(2.0f), true);
    eng::SceneObject& p = make("P", {-2, 0, 0});
    sphere(p, 0.5f);
    p.addComponent<eng::Body>();
    eng::SceneObject& w = make("W", {2, 0, 0});
    box(w, glm::vec3(1.0f));
    eng::SceneObject& q = make("Q", {2.8f, 0, 0});
    sphere(q, 0.5f);
    q.addComponent<eng::Body>();

    const std::vector<float> pPath = {-2.0f, -1.0f, 0.0f, 1.2f, 2.2f, 4.5f, 4.5f, 4.5f};
    std::vector<Lines> got;
    for (size_t i = 0; i < pPath.size(); ++i) {
        p.setPosition({pPath[i], 0, 0});
        if (i == 6) q.setPosition({10, 0, 0});
        got.push_back(step());
    }

    const std::vector<Lines> expected = {
        {"ContactEnter W<-Q", "ContactEnter Q<-W"},
        {"TriggerEnter Z<-P", "TriggerEnter P<-Z", "ContactStay W<-Q", "ContactStay Q<-W"},
        {"TriggerStay Z<-P", "TriggerStay P<-Z", "ContactStay W<-Q", "ContactStay Q<-W"},
        {"TriggerStay Z<-P", "TriggerStay P<-Z", "ContactEnter P<-W", "ContactEnter W<-P", "ContactStay W<-Q",
         "ContactStay Q<-W"},
        {"TriggerExit Z<-P", "TriggerExit P<-Z", "ContactStay P<-W", "ContactStay W<-P", "ContactEnter P<-Q",
         "ContactEnter Q<-P", "ContactStay W<-Q", "ContactStay Q<-W"},
        {"ContactExit P<-W", "ContactExit W<-P", "ContactExit P<-Q", "ContactExit Q<-P", "ContactStay W<-Q",
         "ContactStay Q<-W"},
        {"ContactExit W<-Q", "ContactExit Q<-W"},
        {},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(PhysicsWorldEvents, SwitchingOffDeactivatingOrRemovingEndsTheOverlap) {
    struct Case {
        const char* name;
        std::function<void(eng::Engine&, eng::SceneObject& zone, eng::SceneObject& unit)> act;
        Lines nextFrame;
    };
    const std::vector<Case> cases = {
        {"collider switched off",
         [](eng::Engine&, eng::SceneObject&, eng::SceneObject& u) {
             u.getComponent<eng::SphereCollider>()->setEnabled(false);
         },
         {"TriggerExit Zone<-Unit", "TriggerExit Unit<-Zone"}},
        {"object deactivated",
         [](eng::Engine&, eng::SceneObject&, eng::SceneObject& u) { u.setActive(false); },
         {"TriggerExit Zone<-Unit", "TriggerExit Unit<-Zone"}},
        {"parent deactivated",
         [](eng::Engine&, eng::SceneObject&, eng::SceneObject& u) { u.parent()->setActive(false); },
         {"TriggerExit Zone<-Unit", "TriggerExit Unit<-Zone"}},
        // Removal happens after the frame's physics step: one more Stay, then the survivor's Exit.
        {"unit destroyed",
         [](eng::Engine& e, eng::SceneObject&, eng::SceneObject& u) { e.destroy(u.ref()); },
         {"TriggerStay Zone<-Unit", "TriggerStay Unit<-Zone", "TriggerExit Zone<-Unit"}},
        {"unit's collider removed",
         [](eng::Engine& e, eng::SceneObject&, eng::SceneObject& u) {
             e.destroy(*u.getComponent<eng::SphereCollider>());
         },
         {"TriggerStay Zone<-Unit", "TriggerStay Unit<-Zone", "TriggerExit Zone<-Unit"}},
        {"zone destroyed",
         [](eng::Engine& e, eng::SceneObject& z, eng::SceneObject&) { e.destroy(z.ref()); },
         {"TriggerStay Zone<-Unit", "TriggerStay Unit<-Zone", "TriggerExit Unit<-Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        eng::Log log;
        log.setEchoToStderr(false);
        eng::Engine engine(eng::EngineConfig{}, log);
        eng::SceneObject& zone = *engine.createObject("Zone").get();
        zone.addComponent<Recorder>(&lines);
        zone.addComponent<eng::BoxCollider>().isTrigger = true;
        eng::SceneObject& holder = *engine.createObject("Holder").get();
        eng::SceneObject& unit = *engine.createObject("Unit", holder.ref()).get();
        unit.addComponent<Recorder>(&lines);
        unit.addComponent<eng::SphereCollider>();
        unit.addComponent<eng::Body>();

        engine.runFrame();
        ASSERT_EQ(lines, (Lines{"TriggerEnter Zone<-Unit", "TriggerEnter Unit<-Zone"}));
        lines.clear();
        c.act(engine, zone, unit);
        engine.runFrame();
        EXPECT_EQ(lines, c.nextFrame);
        lines.clear();
        engine.runFrames(2);
        EXPECT_EQ(lines, Lines{}) << "an ended overlap reports nothing more";
    }
}

TEST_F(PhysicsWorldEvents, SwitchedBackOnEntersAgain) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(1.0f), true);
    eng::SceneObject& unit = make("Unit", {0, 0, 0});
    auto& collider = sphere(unit, 0.5f);
    unit.addComponent<eng::Body>();
    step();
    collider.setEnabled(false);
    collider.setEnabled(true);
    EXPECT_EQ(step(), (Lines{"TriggerStay Zone<-Unit", "TriggerStay Unit<-Zone"})) << "off and on between steps";
    unit.setActive(false);
    step();
    unit.setActive(true);
    EXPECT_EQ(step(), (Lines{"TriggerEnter Zone<-Unit", "TriggerEnter Unit<-Zone"}));
}

TEST_F(PhysicsWorldEvents, RoutingByBodyAndTrigger) {
    // Unit is the body; its child volumes Hitbox and Shield overlap each other but
    // belong to the same body. Zone and Mist are triggers, Rock is solid; none of
    // those three has a body, so Mist (touching Zone and Rock) reports nothing.
    eng::SceneObject& unit = make("Unit", {0, 0, 0});
    unit.addComponent<eng::Body>();
    eng::SceneObject& hitbox = make("Hitbox", {0, 0, 0}, unit.ref());
    sphere(hitbox, 0.5f);
    eng::SceneObject& shield = make("Shield", {0, 0, 0.9f}, unit.ref());
    box(shield, glm::vec3(1.0f));
    eng::SceneObject& zone = make("Zone", {-0.8f, 0, -0.3f});
    box(zone, glm::vec3(1.0f), true);
    eng::SceneObject& rock = make("Rock", {0.8f, 0, -0.3f});
    auto& rockCollider = box(rock, glm::vec3(1.0f));
    eng::SceneObject& mist = make("Mist", {0, 0, -1.05f});
    sphere(mist, 0.5f, true);

    EXPECT_EQ(step(), (Lines{"TriggerEnter Hitbox<-Zone", "TriggerEnter Unit<-Zone", "TriggerEnter Zone<-Hitbox",
                             "ContactEnter Hitbox<-Rock", "ContactEnter Unit<-Rock", "ContactEnter Rock<-Hitbox"}));
    rockCollider.isTrigger = true;
    EXPECT_EQ(step(), (Lines{"TriggerStay Hitbox<-Zone", "TriggerStay Unit<-Zone", "TriggerStay Zone<-Hitbox",
                             "ContactExit Hitbox<-Rock", "ContactExit Unit<-Rock", "ContactExit Rock<-Hitbox",
                             "TriggerEnter Hitbox<-Rock", "TriggerEnter Unit<-Rock", "TriggerEnter Rock<-Hitbox"}));
    EXPECT_EQ(engine_.physics().bodyOf(hitbox), unit.getComponent<eng::Body>());
    EXPECT_EQ(engine_.physics().bodyOf(mist), nullptr);
}

TEST_F(PhysicsWorldEvents, CallbacksMaySwitchOffSpawnAndDestroyMidDelivery) {
    eng::SceneObject& zone = make("Z", {0, 0, 0});
    box(zone, glm::vec3(4.0f), true);
    std::vector<eng::SphereCollider*> units;
    const std::vector<glm::vec3> corners = {{-1.5f, 0, -1.5f}, {1.5f, 0, -1.5f}, {-1.5f, 0, 1.5f}, {1.5f, 0, 1.5f}};
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject& unit = make("P" + std::to_string(i + 1), corners[i]);  // apart from each other
        units.push_back(&sphere(unit, 0.5f));
        unit.addComponent<eng::Body>();
    }
    eng::ObjectRef templ = engine_.createTemplate("T");
    templ->addComponent<Recorder>(&lines_);
    templ->addComponent<eng::SphereCollider>();
    templ->addComponent<eng::Body>();

    // Z's first Enter switches P2 and P3 off before their Enters are due, spawns
    // a body in the zone, adds a second recorder to Z (too late for this call) and
    // destroys P1. P4's Enter, later in the same step, switches P3 back on.
    bool fired = false;
    zone.getComponent<Recorder>()->hook = [&](Recorder& self, const std::string&, eng::Collider& other) {
        if (fired) return;
        fired = true;
        units[1]->setEnabled(false);
        units[2]->setEnabled(false);
        engine_.spawn(templ, glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
        self.object().addComponent<Recorder>(&lines_, "Z2");
        engine_.destroy(other.objectRef());
    };
    units[3]->object().getComponent<Recorder>()->hook = [&](Recorder&, const std::string& event, eng::Collider&) {
        if (event == "TriggerEnter") units[2]->setEnabled(true);
    };

    EXPECT_EQ(frame(), (Lines{"TriggerEnter Z<-P1", "TriggerEnter P1<-Z", "TriggerEnter Z<-P4", "TriggerEnter Z2<-P4",
                              "TriggerEnter P4<-Z", "TriggerExit Z<-P1", "TriggerExit Z2<-P1"}));
    // P2's Enter never went out, so it owes no Exit; P3's is offered again.
    EXPECT_EQ(frame(), (Lines{"TriggerEnter Z<-P3", "TriggerEnter Z2<-P3", "TriggerEnter P3<-Z", "TriggerStay Z<-P4",
                              "TriggerStay Z2<-P4", "TriggerStay P4<-Z", "TriggerEnter Z<-T(Clone)",
                              "TriggerEnter Z2<-T(Clone)", "TriggerEnter T(Clone)<-Z"}));
}

TEST_F(PhysicsWorldEvents, SceneSwitchInsideACallbackStillEndsEveryPair) {
    // Keeper survives the switch; Gate and Mine go with the old scene while the
    // step is still delivering, Mine's Exit already decided but not yet sent.
    engine_.registerScene("Next", [](eng::Engine&) {});
    eng::SceneObject& keeper = make("Keeper", {0, 0, 0});
    sphere(keeper, 0.5f);
    keeper.addComponent<eng::Body>();
    engine_.keepAcrossLoads(keeper.ref());
    eng::SceneObject& gate = make("Gate", {0, 0, 0});
    box(gate, glm::vec3(1.0f), true);
    eng::SceneObject& mine = make("Mine", {0, 0, 0});
    box(mine, glm::vec3(1.0f));
    step();
    mine.setPosition({5, 0, 0});
    keeper.getComponent<Recorder>()->hook = [&](Recorder&, const std::string& event, eng::Collider&) {
        if (event == "TriggerStay") engine_.loadSceneNow("Next");
    };
    EXPECT_EQ(step(), (Lines{"TriggerStay Keeper<-Gate", "TriggerExit Keeper<-Gate", "ContactExit Keeper<-Mine"}));
    EXPECT_EQ(step(), Lines{});
}

TEST_F(PhysicsWorldEvents, AVolumeRemovedMidDeliveryLeavesTheRestOfTheStepWhole) {
    // Keeper pairs with Zone, Pad and Gate, in that order. A scene switch inside the
    // first callback removes Gate at once: the event being delivered still reaches
    // Keeper's second recorder and Zone, the later Pad event arrives whole, and
    // Gate's own event is dropped after its Exit.
    engine_.registerScene("Next", [](eng::Engine&) {});
    eng::SceneObject& keeper = make("Keeper", {0, 0, 0});
    keeper.addComponent<Recorder>(&lines_, "Keeper2");
    sphere(keeper, 0.5f);
    keeper.addComponent<eng::Body>();
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::SceneObject& pad = make("Pad", {0, 0, 0});
    box(pad, glm::vec3(1.0f));
    eng::SceneObject& gate = make("Gate", {0, 0, 0});
    box(gate, glm::vec3(1.0f), true);
    for (eng::SceneObject* o : {&keeper, &zone, &pad}) engine_.keepAcrossLoads(o->ref());
    step();
    bool switched = false;
    keeper.getComponent<Recorder>()->hook = [&](Recorder&, const std::string& event, eng::Collider& other) {
        if (switched || event != "TriggerStay" || other.object().name() != "Zone") return;
        switched = true;
        engine_.loadSceneNow("Next");
    };
    EXPECT_EQ(step(), (Lines{"TriggerStay Keeper<-Zone", "TriggerExit Keeper<-Gate", "TriggerExit Keeper2<-Gate",
                             "TriggerStay Keeper2<-Zone", "TriggerStay Zone<-Keeper", "ContactStay Keeper<-Pad",
                             "ContactStay Keeper2<-Pad", "ContactStay Pad<-Keeper"}));
    EXPECT_EQ(step(), (Lines{"TriggerStay Keeper<-Zone", "TriggerStay Keeper2<-Zone", "TriggerStay Zone<-Keeper",
                             "ContactStay Keeper<-Pad", "ContactStay Keeper2<-Pad", "ContactStay Pad<-Keeper"}));
}

TEST_F(PhysicsWorldEvents, AReceiverRemovedByItsOwnCallbackHearsNoMore) {
    // Doomed's first recorder switches the scene, which takes Doomed away at once:
    // Zone hears the Exit, Doomed's second recorder hears nothing.
    engine_.registerScene("Next", [](eng::Engine&) {});
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    engine_.keepAcrossLoads(zone.ref());
    eng::SceneObject& doomed = make("Doomed", {0, 0, 0});
    doomed.addComponent<Recorder>(&lines_, "Doomed2");
    sphere(doomed, 0.5f);
    doomed.addComponent<eng::Body>();
    step();
    doomed.getComponent<Recorder>()->hook = [&](Recorder&, const std::string& event, eng::Collider&) {
        if (event == "TriggerStay") engine_.loadSceneNow("Next");
    };
    EXPECT_EQ(step(), (Lines{"TriggerStay Zone<-Doomed", "TriggerStay Doomed<-Zone", "TriggerExit Zone<-Doomed"}));
    EXPECT_EQ(step(), Lines{});
}

TEST_F(PhysicsWorldEvents, TemplatesTakeNoPart) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::ObjectRef templ = engine_.createTemplate("T");
    templ->addComponent<Recorder>(&lines_);
    templ->addComponent<eng::SphereCollider>();
    templ->addComponent<eng::Body>();
    EXPECT_EQ(step(), Lines{});
    EXPECT_FALSE(engine_.physics().raycast(eng::Ray{{0, 0, -5}, {0, 0, 1}}, 100.0f, false));
    engine_.spawn(templ);
    EXPECT_EQ(step(), (Lines{"TriggerEnter Zone<-T(Clone)", "TriggerEnter T(Clone)<-Zone"}));
}

}  // namespace

namespace {

// Events follow the volume to whichever body it sits under now: moving it to another
// body's tree, or removing its body, changes who hears it at the next step.
TEST_F(PhysicsWorldEvents, AVolumeMovedToAnotherBodyReportsToThatBody) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::SceneObject& first = make("First", {5, 0, 0});
    first.addComponent<eng::Body>();
    eng::SceneObject& second = make("Second", {-5, 0, 0});
    second.addComponent<eng::Body>();
    eng::SceneObject& hand = make("Hand", {0, 0, 0}, first.ref());
    hand.setPosition({0, 0, 0});
    sphere(hand, 0.5f);

    EXPECT_EQ(step(), (Lines{"TriggerEnter Zone<-Hand", "TriggerEnter Hand<-Zone", "TriggerEnter First<-Zone"}));
    hand.setParent(second.ref());
    EXPECT_EQ(step(), (Lines{"TriggerStay Zone<-Hand", "TriggerStay Hand<-Zone", "TriggerStay Second<-Zone"}));
    engine_.destroy(*second.getComponent<eng::Body>());
    engine_.runFrame();  // the body goes at the end of the frame: no body, no pair
    EXPECT_EQ(step(), (Lines{"TriggerExit Zone<-Hand", "TriggerExit Hand<-Zone"}));
    EXPECT_EQ(step(), Lines{});
}

TEST_F(PhysicsWorldEvents, CallbacksInheritedFromABaseAreDelivered) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::SceneObject& unit = make("Unit", {0, 0, 0});
    sphere(unit, 0.5f);
    unit.addComponent<eng::Body>();
    StayCounter& counter = unit.addComponent<StayCounter>();
    step();
    step();
    step();
    EXPECT_EQ(counter.stays, 2);
}

}  // namespace

namespace {

// A volume's world shape is kept between steps; every input it is made from must
// still show at the next step.
TEST_F(PhysicsWorldEvents, EveryChangeToAVolumeShowsAtTheNextStep) {
    using Reach = std::function<void(eng::SceneObject& holder, eng::BoxCollider& box, eng::SphereCollider& ball)>;
    struct Case {
        const char* name;
        Reach reach;
    };
    const std::vector<Case> cases = {
        {"holder moved", [](eng::SceneObject& h, auto&, auto&) { h.setPosition({-0.8f, 0, 0}); }},
        {"holder scaled", [](eng::SceneObject& h, auto&, auto&) { h.setLocalScale(glm::vec3(4.0f)); }},
        {"holder turned", [](eng::SceneObject& h, auto&, auto&) { h.setLocalEulerAngles({0, 90, 0}); }},
        {"box grown", [](auto&, eng::BoxCollider& b, auto&) { b.size = {4, 1, 5}; }},
        {"box centre moved", [](auto&, eng::BoxCollider& b, auto&) { b.center = {1.5f, 0, 0}; }},
        {"ball grown", [](auto&, auto&, eng::SphereCollider& s) { s.radius = 1.6f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        eng::Engine engine{eng::EngineConfig{}, log_};
        // A 1 x 1 x 5 box (long along z) on a child of a holder at (-2, 0, 0): it spans
        // x from -2.5 to -1.5. A ball of radius 0.5 on a body at the origin.
        eng::SceneObject& holder = *engine.createObject("Holder").get();
        holder.setPosition({-2, 0, 0});
        eng::SceneObject& arm = *engine.createObject("Arm", holder.ref()).get();
        auto& boxVolume = arm.addComponent<eng::BoxCollider>();
        boxVolume.size = {1, 1, 5};
        boxVolume.isTrigger = true;
        eng::SceneObject& ball = *engine.createObject("Ball").get();
        ball.addComponent<Recorder>(&lines_);
        auto& ballVolume = ball.addComponent<eng::SphereCollider>();
        ball.addComponent<eng::Body>();

        engine.physics().step(1.0 / 60.0);
        engine.physics().step(1.0 / 60.0);
        EXPECT_EQ(lines_, Lines{});
        c.reach(holder, boxVolume, ballVolume);
        engine.physics().step(1.0 / 60.0);
        EXPECT_EQ(lines_, Lines{"TriggerEnter Ball<-Arm"});
    }
}

}  // namespace

namespace {

// Nothing moves, but a body comes: the two volumes now count as a pair.
TEST_F(PhysicsWorldEvents, ABodyAddedBetweenStepsStartsAPairWithoutAnyMove) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::SceneObject& unit = make("Unit", {0.5f, 0, 0});
    sphere(unit, 0.5f);
    EXPECT_EQ(step(), Lines{});
    EXPECT_EQ(step(), Lines{});
    unit.addComponent<eng::Body>();
    EXPECT_EQ(step(), (Lines{"TriggerEnter Zone<-Unit", "TriggerEnter Unit<-Zone"}));
}

// Which object besides its own a volume reports to follows its nearest body: the
// ancestor's, then its own object's once one comes there (the ancestor hears no
// more), then the ancestor's again once that one goes.
TEST_F(PhysicsWorldEvents, TheBodyObjectThatHearsFollowsTheNearestBody) {
    eng::SceneObject& zone = make("Zone", {0, 0, 0});
    box(zone, glm::vec3(2.0f), true);
    eng::SceneObject& unit = make("Unit", {5, 0, 0});
    unit.addComponent<eng::Body>();
    eng::SceneObject& hand = make("Hand", {0, 0, 0}, unit.ref());
    hand.setPosition({0, 0, 0});
    sphere(hand, 0.5f);

    EXPECT_EQ(step(), (Lines{"TriggerEnter Zone<-Hand", "TriggerEnter Hand<-Zone", "TriggerEnter Unit<-Zone"}));
    auto& own = hand.addComponent<eng::Body>();
    EXPECT_EQ(step(), (Lines{"TriggerStay Zone<-Hand", "TriggerStay Hand<-Zone"}));
    engine_.destroy(own);
    engine_.runFrame();  // the body goes at the end of the frame
    EXPECT_EQ(step(), (Lines{"TriggerStay Zone<-Hand", "TriggerStay Hand<-Zone", "TriggerStay Unit<-Zone"}));
}

}  // namespace
