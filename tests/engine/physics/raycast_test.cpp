/*
 * Casts rays and overlap spheres into one small fixed scene and checks which objects are found,
 * how far away and in what order. The fixture's constructor places the objects along separate
 * axes, so a ray's direction decides which of them it can meet. No test runs a frame: the queries
 * must see colliders as they were just created or switched off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsWorldRaycast : public ::testing::Test {
protected:
    PhysicsWorldRaycast() {
        log_.setEchoToStderr(false);
        // Along +z from the origin: a trigger at 3, boxes at 5 and 10 (the far one
        // created first, so creation order cannot pick the nearest by accident).
        addBox("Far", {0, 0, 10});
        // The expected distances put each box face half a unit from its centre, so along +z the
        // near faces lie at 2.5, 4.5 and 9.5.
        addBox("Trigger", {0, 0, 3}).isTrigger = true;
        addBox("Near", {0, 0, 5});
        // Along -z: a box turned 45 degrees, its corner pointing at the origin.
        eng::SceneObject& diamond = *engine_.createObject("Diamond").get();
        diamond.setPosition({0, 0, -5});
        diamond.setEulerAngles({0, 45, 0});
        diamond.addComponent<eng::BoxCollider>();
        // Along +x: a sphere of radius 1 at 6.
        eng::SceneObject& ball = *engine_.createObject("Ball").get();
        ball.setPosition({6, 0, 0});
        ball.addComponent<eng::SphereCollider>().radius = 1.0f;
    }

    // Returns the collider rather than the object so that the caller can adjust it, as the
    // constructor does for the trigger.
    eng::BoxCollider& addBox(const std::string& name, glm::vec3 position) {
        eng::SceneObject& o = *engine_.createObject(name).get();
        o.setPosition(position);
        return o.addComponent<eng::BoxCollider>();
    }
    std::string nameOf(const eng::RaycastHit& hit) const { return hit.object ? hit.object->name() : "<gone>"; }

    // Must be declared before the engine, which is constructed with it; members are destroyed in
    // reverse order, so the log also outlives the engine.
    eng::Log log_;
    eng::Engine engine_{eng::EngineConfig{}, log_};
};

TEST_F(PhysicsWorldRaycast, NearestHitWithinDistanceAndTriggerFilter) {
    struct Case {
        eng::Ray ray;
        float maxDistance;
        bool hitTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Half the diagonal of a unit square is 0.707, so the turned box's corner is met at about
    // 4.293 instead of the 4.5 of an unturned face.
    const float corner = 5.0f - std::sqrt(0.5f);
    // Limits of 4.4 and 4.6 bracket the face at 4.5, and 2.4 stops just short of the trigger at
    // 2.5. A ray that starts inside a box reports that box at distance 0.
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {0, 0, 1}}, kInf, true, "Trigger", 2.5f},
        {{{0, 0, 0}, {0, 0, 1}}, kInf, false, "Near", 4.5f},
        {{{0, 0, 0}, {0, 0, 1}}, 4.4f, false, nullptr, 0.0f},
        {{{0, 0, 0}, {0, 0, 1}}, 4.6f, false, "Near", 4.5f},
        {{{0, 0, 0}, {0, 0, 1}}, 2.4f, true, nullptr, 0.0f},
        {{{0, 0.2f, 5}, {0, 0, 1}}, kInf, true, "Near", 0.0f},  // starts inside
        {{{0, 0, 7}, {0, 0, 1}}, kInf, true, "Far", 2.5f},
        {{{0, 0, 0}, {0, 0, -1}}, kInf, true, "Diamond", corner},
        {{{0, 0.6f, 0}, {0, 0, -1}}, kInf, true, nullptr, 0.0f},  // passes over the diamond
        {{{0, 0, 0}, {2, 0, 0}}, kInf, true, "Ball", 5.0f},       // direction need not be unit
        {{{0, 0, 0}, {0, 1, 0}}, kInf, true, nullptr, 0.0f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const auto hit = engine_.physics().raycast(c.ray, c.maxDistance, c.hitTriggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(nameOf(*hit), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // Distance is measured in world units, not in multiples of the direction: for {2, 0, 0}
        // the ball is hit at distance 5 and point (5, 0, 0), where an unnormalized product would
        // give 10.
        const glm::vec3 along = glm::normalize(c.ray.direction) * c.distance;
        EXPECT_NEAR(glm::distance(hit->point, c.ray.origin + along), 0.0f, 1e-4f);
    }
}

TEST_F(PhysicsWorldRaycast, SwitchedOffVolumesAreNotHit) {
    const eng::Ray ray{{0, 0, 0}, {0, 0, 1}};
    // One box is switched off by its component and the other by its object; with triggers filtered
    // out, nothing is left along +z.
    engine_.find("Near")->getComponent<eng::BoxCollider>()->setEnabled(false);
    engine_.find("Far")->setActive(false);
    const auto hit = engine_.physics().raycast(ray, kInf, false);
    // The message is evaluated only when the expectation fails, that is when there is a hit to
    // dereference.
    EXPECT_FALSE(hit.has_value()) << nameOf(*hit);
}

TEST_F(PhysicsWorldRaycast, RaycastAllNearestFirstAndOverlapSphere) {
    // The limit of 9.6 just takes in the far box, whose face is at 9.5. The expected order differs
    // from the creation order Far, Trigger, Near.
    const auto hits = engine_.physics().raycastAll({{0, 0, 0}, {0, 0, 1}}, 9.6f);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(nameOf(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Far"}));

    auto namesNear = [&](glm::vec3 p, float r, bool triggers) {
        std::vector<std::string> out;
        for (const eng::ObjectRef& o : engine_.physics().overlapSphere(p, r, triggers)) out.push_back(o->name());
        return out;
    };
    // The sphere spans z from 3 to 5, reaching into the trigger (2.5 to 3.5) and the near box (4.5
    // to 5.5).
    EXPECT_EQ(namesNear({0, 0, 4}, 1.0f, true), (std::vector<std::string>{"Trigger", "Near"}));
    EXPECT_EQ(namesNear({0, 0, 4}, 1.0f, false), (std::vector<std::string>{"Near"}));
    // The sphere reaches z = -4.2, while the corner only comes to -4.293.
    EXPECT_EQ(namesNear({0, 0, -3.9f}, 0.3f, true), (std::vector<std::string>{})) << "beside the diamond's corner";
}

}  // namespace
