#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

using Lines = std::vector<std::string>;

class Tag : public eng::Cloneable<Tag> {};

// Notes every trigger Stay and Exit it hears; may run an action on its first Stay.
class Listener : public eng::Cloneable<Listener> {
public:
    Listener(Lines* lines, std::string label) : lines_(lines), label_(std::move(label)) {}

    std::function<void()> onFirstStay;

    void onTriggerStay(eng::Collider& other) override {
        lines_->push_back("Stay " + label_ + "<-" + other.object().name());
        if (onFirstStay) std::exchange(onFirstStay, nullptr)();
    }
    void onTriggerExit(eng::Collider& other) override {
        lines_->push_back("Exit " + label_ + "<-" + other.object().name());
    }

private:
    Lines* lines_;
    std::string label_;
};

class PhysicsLookup : public ::testing::Test {
protected:
    PhysicsLookup() { log_.setEchoToStderr(false); }

    Lines heard_;  // outlives the engine: its teardown still reports Exits
    eng::Log log_;
    eng::Engine engine_{eng::EngineConfig{}, log_};
};

// Delivery keeps the volumes it looked up until a callback runs. Here the first of
// two listeners on one object switches scenes, which removes the other volume at
// once: the second listener must not hear from it.
TEST_F(PhysicsLookup, ACallbackThatRemovesTheOtherVolumeEndsItsDelivery) {
    Lines lines;
    engine_.registerScene("Next", [](eng::Engine&) {});
    eng::SceneObject& keeper = *engine_.createObject("Keeper").get();
    Listener& firstEar = keeper.addComponent<Listener>(&lines, "Keeper1");
    keeper.addComponent<Listener>(&lines, "Keeper2");
    keeper.addComponent<eng::SphereCollider>();
    keeper.addComponent<eng::Body>();
    engine_.keepAcrossLoads(keeper.ref());
    eng::SceneObject& gate = *engine_.createObject("Gate").get();
    gate.addComponent<Listener>(&lines, "Gate");
    gate.addComponent<eng::BoxCollider>().isTrigger = true;

    engine_.physics().step(1.0 / 60.0);  // Enter, not noted
    engine_.physics().step(1.0 / 60.0);
    EXPECT_EQ(lines, (Lines{"Stay Keeper1<-Gate", "Stay Keeper2<-Gate", "Stay Gate<-Keeper"}));
    lines.clear();
    firstEar.onFirstStay = [&] { engine_.loadSceneNow("Next"); };
    engine_.physics().step(1.0 / 60.0);
    EXPECT_EQ(lines, (Lines{"Stay Keeper1<-Gate", "Exit Keeper1<-Gate", "Exit Keeper2<-Gate"}));
}

// A volume's own ref guesses its place in the object's list from when it was attached.
// After a component before it goes, the guess is wrong; once a removal mid-delivery
// makes every later event look its volumes up by ref, they must still be found.
TEST_F(PhysicsLookup, AVolumeWhoseEarlierSiblingWentIsStillFoundByRef) {
    Lines& lines = heard_;
    engine_.registerScene("Next", [](eng::Engine&) {});
    eng::SceneObject& keeper = *engine_.createObject("Keeper").get();
    Tag& before = keeper.addComponent<Tag>();
    Listener& ear = keeper.addComponent<Listener>(&lines, "Keeper");
    keeper.addComponent<eng::SphereCollider>();
    keeper.addComponent<eng::Body>();
    engine_.keepAcrossLoads(keeper.ref());
    eng::SceneObject& zone = *engine_.createObject("Zone").get();
    zone.addComponent<Listener>(&lines, "Zone");
    zone.addComponent<eng::BoxCollider>().isTrigger = true;
    engine_.keepAcrossLoads(zone.ref());
    eng::SceneObject& gate = *engine_.createObject("Gate").get();  // goes with the scene
    gate.addComponent<eng::BoxCollider>().isTrigger = true;
    engine_.destroy(before);
    engine_.runFrame();  // Enters, not noted; the tag goes at the end of the frame
    lines.clear();

    ear.onFirstStay = [&] { engine_.loadSceneNow("Next"); };
    engine_.physics().step(1.0 / 60.0);
    EXPECT_EQ(lines, (Lines{"Stay Keeper<-Zone", "Exit Keeper<-Gate", "Stay Zone<-Keeper"}));
}

}  // namespace
