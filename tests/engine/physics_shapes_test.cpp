#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

glm::quat degrees(float x, float y, float z) { return eng::eulerToQuat({x, y, z}); }

struct Volume {
    bool isBox;
    glm::vec3 position;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float extent = 1.0f;  // box edge or sphere radius
    glm::vec3 scale{1.0f};
    glm::vec3 center{0.0f};
};

Volume box(glm::vec3 position, glm::quat rotation = {}, float edge = 1.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return Volume{true, position, rotation, edge, scale};
}
Volume sphere(glm::vec3 position, float radius, glm::vec3 scale = glm::vec3(1.0f), glm::quat rotation = {},
              glm::vec3 center = {}) {
    return Volume{false, position, rotation, radius, scale, center};
}

// Builds both volumes in a fresh world (the first with a body), steps once and
// reports whether the world paired them.
bool pairedInWorld(const Volume& a, const Volume& b) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    for (const Volume* v : {&a, &b}) {
        eng::SceneObject& o = *engine.createObject(v == &a ? "A" : "B").get();
        o.setPosition(v->position);
        o.setRotation(v->rotation);
        o.setLocalScale(v->scale);
        if (v->isBox) {
            o.addComponent<eng::BoxCollider>().size = glm::vec3(v->extent);
        } else {
            auto& s = o.addComponent<eng::SphereCollider>();
            s.radius = v->extent;
            s.center = v->center;
        }
        if (v == &a) o.addComponent<eng::Body>();
    }
    engine.physics().step(1.0 / 60.0);
    return engine.physics().overlappingPairCount() == 1;
}

TEST(PhysicsWorldShapes, ExactOverlapOfRotatedAndScaledVolumes) {
    struct Case {
        const char* name;
        Volume a;
        Volume b;
        bool overlap;
    };
    // A 2-unit cube turned 45 degrees about y: its faces sit 1 from the centre along
    // the diagonals and its corners reach 1.414 along x and z.
    const Volume diamond = box({0, 0, 0}, degrees(0, 45, 0), 2.0f);
    // Two unit cubes with crossed edges (one turned about z, the other about x,
    // stacked along y), the whole pair tilted so no world axis separates them:
    // only the axis across both edges does, once they are more than 1.414 apart.
    const glm::quat tilt = degrees(30, 20, 10);
    auto crossed = [&](float gap) {
        return std::pair(box({0, 0, 0}, tilt * degrees(0, 0, 45)),
                         box(tilt * glm::vec3(0, gap, 0), tilt * degrees(45, 0, 0)));
    };
    const std::vector<Case> cases = {
        {"sphere off a face, inside the box's world bounds", diamond, sphere({1.2f, 0, 1.2f}, 0.3f), false},
        {"sphere inside the turned corner, outside the unturned box", diamond, sphere({1.3f, 0, 0}, 0.1f), true},
        {"sphere just touching the corner", diamond, sphere({1.5f, 0, 0}, 0.1f), true},
        {"sphere just past the corner", diamond, sphere({1.55f, 0, 0}, 0.1f), false},
        {"sphere near the face diagonal", diamond, sphere({0.8f, 0, 0.8f}, 0.2f), true},
        {"two turned boxes apart along their face normal", box({0, 0, 0}, degrees(0, 45, 0)),
         box({0.8f, 0, 0.8f}, degrees(0, 45, 0)), false},
        {"two turned boxes overlapping", box({0, 0, 0}, degrees(0, 45, 0)), box({0.65f, 0, 0.65f}, degrees(0, 45, 0)),
         true},
        {"crossed edges apart", crossed(1.6f).first, crossed(1.6f).second, false},
        {"crossed edges overlapping", crossed(1.3f).first, crossed(1.3f).second, true},
        {"box scaled along x reaches the sphere", box({0, 0, 0}, {}, 1.0f, {4, 1, 1}), sphere({2.3f, 0, 0}, 0.5f),
         true},
        {"sphere radius grows with its largest scale axis", box({0, 0, 0}), sphere({0, 1.9f, 0}, 0.5f, {1, 3, 1}),
         true},
        {"sphere centre offset turns with the object", box({2, 0, 0}),
         sphere({0, 0, 0}, 0.5f, glm::vec3(1.0f), degrees(0, 90, 0), {0, 0, 2}), true},
        {"two spheres apart", sphere({0, 0, 0}, 0.5f), sphere({1.01f, 0, 0}, 0.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pairedInWorld(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(pairedInWorld(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(PhysicsWorldShapes, WorldBoundsEncloseTheTurnedBox) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    eng::SceneObject& o = *engine.createObject("Box").get();
    o.setPosition({1, 2, 3});
    o.setEulerAngles({0, 45, 0});
    auto& b = o.addComponent<eng::BoxCollider>();
    b.size = {2, 4, 2};
    const eng::Bounds bounds = b.worldBounds();
    const float reach = std::sqrt(2.0f);
    EXPECT_NEAR(bounds.min.x, 1 - reach, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 3 + reach, 1e-4f);
    EXPECT_NEAR(bounds.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 4.0f, 1e-4f);
}

}  // namespace
