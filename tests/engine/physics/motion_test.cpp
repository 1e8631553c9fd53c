/*
 * Runs moving objects through whole engine frames and compares where they end up with values
 * worked out by hand. One helper builds each plain mover from a position, velocity and gravity
 * flag; the test then runs frames on the fixture's engine and reads the state back. Further cases
 * pin the order of moving and overlap detection within a step, and what happens to inactive,
 * disabled, spawned and removed movers.
 */
#include "engine/physics/motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/support/engine_fixture.h"

namespace {

// Counts trigger entries and notes the frame of the first.
class EnterProbe : public eng::Cloneable<EnterProbe> {
public:
    int enters = 0;
    uint64_t firstFrame = 0;
    void onTriggerEnter(eng::Collider& /*other*/) override {
        // The post-increment compares the old count, so later entries still count but leave the
        // frame alone.
        if (enters++ == 0) firstFrame = engine().frameCount();
    }
};

class PhysicsMotion : public EngineTest {
protected:
    eng::SceneObject& mover(glm::vec3 at, glm::vec3 velocity, bool gravity, eng::ObjectRef parent = {}) {
        eng::SceneObject& o = *engine.createObject("Mover", parent).get();
        o.setPosition(at);
        auto& m = o.addComponent<eng::Motion>();
        m.velocity = velocity;
        m.useGravity = gravity;
        return o;
    }
    // Expected values rest on each frame advancing physics by this much: 60 frames make one
    // second, so a velocity of 2 covers 2 units.
    static constexpr float kDt = 1.0f / 60.0f;
};

TEST_F(PhysicsMotion, FallsUnderGravityStepByStep) {
    eng::SceneObject& o = mover({0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true);
    engine.runFrames(30);
    // Semi-implicit Euler: after n steps v = g n dt and the drop is g dt^2 n (n + 1) / 2.
    const float g = -9.81f;
    const int n = 30;
    EXPECT_NEAR(o.getComponent<eng::Motion>()->velocity.y, g * kDt * n, 1e-4f);
    // The drop is 9.81 / 3600 * 465 = 1.267, leaving y near 1.733. Moving before updating the
    // velocity would put 435 in place of 465 and miss the tolerance.
    EXPECT_NEAR(o.position().y, 3.0f + g * kDt * kDt * n * (n + 1) / 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o.position().x, 0.0f);
}

TEST_F(PhysicsMotion, WithoutGravityKeepsItsVelocityAndTheWorldGravityIsSettable) {
    eng::SceneObject& straight = mover({0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, -1.0f}, false);
    engine.physics().gravity = {0.0f, 0.0f, 0.0f};
    // This one does use gravity, so it stays at y = 1 only if the step applies the zero set on the
    // world.
    eng::SceneObject& floating = mover({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true);
    engine.runFrames(60);
    EXPECT_NEAR(straight.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(straight.position().z, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(straight.position().y, 1.0f);
    EXPECT_FLOAT_EQ(floating.position().y, 1.0f);
}

TEST_F(PhysicsMotion, MovesBeforeTheOverlapsOfTheSameStep) {
    // A thin slab whose top is 0.01 under the falling ball's reach after one step.
    eng::SceneObject& slab = *engine.createObject("Slab").get();
    slab.setPosition({0.0f, -0.1f, 0.0f});
    auto& box = slab.addComponent<eng::BoxCollider>();
    box.size = {4.0f, 0.2f, 4.0f};
    box.isTrigger = true;

    // The ball's underside starts at 0.01, above the slab's top at 0, and one step takes it down
    // 0.02 to -0.01. An entry in frame 1 therefore needs the move to come before the overlap test.
    eng::SceneObject& ball = mover({0.0f, 0.51f, 0.0f}, {0.0f, -60.0f * 0.02f, 0.0f}, false);
    ball.addComponent<eng::SphereCollider>().radius = 0.5f;
    ball.addComponent<eng::Body>();
    auto& probe = ball.addComponent<EnterProbe>();
    engine.runFrame();
    EXPECT_EQ(probe.enters, 1);
    EXPECT_EQ(probe.firstFrame, 1u);
}

TEST_F(PhysicsMotion, OnlyLiveMotionsMoveAndSpawnedCopiesCarryTheirVelocity) {
    eng::ObjectRef parent = engine.createObject("Parent");
    eng::SceneObject& asleep = mover({0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true, parent);
    parent->setActive(false);
    eng::SceneObject& off = mover({0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true);
    off.getComponent<eng::Motion>()->setEnabled(false);

    eng::ObjectRef templ = engine.createTemplate("Bomb");
    templ->setPosition({5.0f, 2.0f, 0.0f});
    auto& m = templ->addComponent<eng::Motion>();
    m.velocity = {1.0f, 0.0f, 0.0f};
    m.useGravity = false;
    const eng::ObjectRef copy = engine.spawn(templ);

    engine.runFrames(60);
    EXPECT_EQ(asleep.position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(off.position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(templ->position(), glm::vec3(5.0f, 2.0f, 0.0f));
    EXPECT_NEAR(copy->position().x, 6.0f, 1e-4f);
}

TEST_F(PhysicsMotion, RemovedMotionsLeaveTheStep) {
    std::vector<eng::ObjectRef> movers;
    for (int i = 0; i < 3; ++i) movers.push_back(mover({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true).ref());
    engine.runFrame();
    engine.destroy(movers[0]);
    // Destroys the component alone; its object stays, so its position can still be read below.
    engine.destroy(*movers[1]->getComponent<eng::Motion>());
    engine.runFrame();  // removals at its end
    // Sampled after the frame that removes the component, because that frame may still have moved
    // the object.
    const float stopped = movers[1]->position().y;
    engine.runFrames(10);
    EXPECT_FALSE(movers[0]);
    EXPECT_EQ(movers[1]->position().y, stopped);
    EXPECT_LT(movers[2]->position().y, stopped);
}

}  // namespace
