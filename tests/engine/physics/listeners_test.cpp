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

// Notes its label for every trigger Stay it hears.
class Ear : public eng::Cloneable<Ear> {
public:
    Ear(Lines* lines, std::string label) : lines_(lines), label_(std::move(label)) {}
    void onTriggerStay(eng::Collider&) override { lines_->push_back(label_); }
    const std::string& label() const { return label_; }

private:
    Lines* lines_;
    std::string label_;
};

// Hears nothing.
class Quiet : public eng::Cloneable<Quiet> {};

// What a walk over the object's components as they are now says should hear.
Lines earsOf(const eng::SceneObject& object) {
    Lines labels;
    for (const auto& c : object.components()) {
        if (const auto* ear = dynamic_cast<const Ear*>(c.get())) labels.push_back(ear->label());
    }
    return labels;
}

class PhysicsListeners : public ::testing::Test {
protected:
    PhysicsListeners() {
        log_.setEchoToStderr(false);
        eng::SceneObject& zone = *engine_.createObject("Zone").get();
        zone.addComponent<eng::BoxCollider>().isTrigger = true;
    }

    // Runs a frame (removals take effect at its end), then `after`, then one step:
    // who heard in that step.
    Lines heard(const std::function<void()>& after = {}) {
        engine_.runFrame();
        if (after) after();
        lines_.clear();
        engine_.physics().step(1.0 / 60.0);
        return lines_;
    }

    Lines lines_;  // outlives the engine
    eng::Log log_;
    eng::Engine engine_{eng::EngineConfig{}, log_};
};

// A volume keeps which of its object's components hear; every change to the list
// must show at the next step. A removal takes effect at the end of a frame and an
// addition at once, so one before the frame and one after it change the list
// between two steps while keeping its length.
TEST_F(PhysicsListeners, EveryChangeToTheListShowsAtTheNextStep) {
    using Change = std::function<void(eng::Engine&, eng::SceneObject&, Lines*)>;
    struct Case {
        const char* name;
        Change before;  // the frame
        Change after;
    };
    auto ear = [](eng::SceneObject& o, const std::string& label) -> eng::Component& {
        for (const auto& c : o.components()) {
            if (auto* e = dynamic_cast<Ear*>(c.get()); e != nullptr && e->label() == label) return *e;
        }
        ADD_FAILURE() << "no " << label;
        return *o.components().front();
    };
    auto nothing = [](eng::Engine&, eng::SceneObject&, Lines*) {};
    const std::vector<Case> cases = {
        {"listener added", nothing, [](auto&, eng::SceneObject& o, Lines* l) { o.addComponent<Ear>(l, "E3"); }},
        {"listener removed", [&](eng::Engine& e, eng::SceneObject& o, Lines*) { e.destroy(ear(o, "E1")); }, nothing},
        {"quiet one swapped for a listener",
         [](eng::Engine& e, eng::SceneObject& o, Lines*) { e.destroy(*o.getComponent<Quiet>()); },
         [](auto&, eng::SceneObject& o, Lines* l) { o.addComponent<Ear>(l, "E3"); }},
        {"listener swapped for a quiet one",
         [&](eng::Engine& e, eng::SceneObject& o, Lines*) { e.destroy(ear(o, "E1")); },
         [](auto&, eng::SceneObject& o, Lines*) { o.addComponent<Quiet>(); }},
        {"last listener swapped for another",
         [&](eng::Engine& e, eng::SceneObject& o, Lines*) { e.destroy(ear(o, "E2")); },
         [](auto&, eng::SceneObject& o, Lines* l) { o.addComponent<Ear>(l, "E3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject& unit = *engine_.createObject(c.name).get();
        unit.addComponent<Ear>(&lines_, "E1");
        unit.addComponent<Quiet>();
        unit.addComponent<eng::SphereCollider>();
        unit.addComponent<eng::Body>();
        unit.addComponent<Ear>(&lines_, "E2");
        EXPECT_EQ(heard(), (Lines{"E1", "E2"}));
        c.before(engine_, unit, &lines_);
        const Lines now = heard([&] { c.after(engine_, unit, &lines_); });
        EXPECT_EQ(now, earsOf(unit));
        EXPECT_NE(earsOf(unit), (Lines{"E1", "E2"})) << "the change shows";
        engine_.destroy(unit.ref());
        engine_.runFrame();
    }
}

// Past the places the masks cover, each component is asked itself.
TEST_F(PhysicsListeners, AnObjectWithManyComponentsIsHeardInListOrder) {
    eng::SceneObject& unit = *engine_.createObject("Crowd").get();
    unit.addComponent<eng::SphereCollider>();
    unit.addComponent<eng::Body>();
    for (int k = 0; k < 90; ++k) {
        if (k % 3 == 0) {
            unit.addComponent<Quiet>();
        } else {
            unit.addComponent<Ear>(&lines_, "E" + std::to_string(k));
        }
    }
    const Lines expected = earsOf(unit);
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(heard(), expected);
    unit.addComponent<Ear>(&lines_, "Late");
    const Lines now = heard();
    EXPECT_EQ(now.back(), "Late");
    EXPECT_EQ(now, earsOf(unit));
}

// The body's object hears too; which object that is, and who on it hears, follows
// reparenting and changes to that object's list.
TEST_F(PhysicsListeners, TheBodysObjectIsHeardAsItIsNow) {
    eng::SceneObject& first = *engine_.createObject("First").get();
    first.addComponent<eng::Body>();
    first.addComponent<Ear>(&lines_, "F1");
    eng::SceneObject& second = *engine_.createObject("Second").get();
    second.addComponent<eng::Body>();
    second.addComponent<Ear>(&lines_, "S1");
    eng::SceneObject& hand = *engine_.createObject("Hand", first.ref()).get();
    hand.addComponent<Ear>(&lines_, "H");
    hand.addComponent<eng::SphereCollider>();

    EXPECT_EQ(heard(), (Lines{"H", "F1"}));
    hand.setParent(second.ref());
    EXPECT_EQ(heard(), (Lines{"H", "S1"}));
    second.addComponent<Ear>(&lines_, "S2");
    EXPECT_EQ(heard(), (Lines{"H", "S1", "S2"}));
    engine_.destroy(*second.getComponent<Ear>());
    EXPECT_EQ(heard(), (Lines{"H", "S2"}));
    hand.setParent(first.ref());
    EXPECT_EQ(heard(), (Lines{"H", "F1"}));
}

}  // namespace
