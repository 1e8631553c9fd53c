#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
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

// The separating-axis test written plainly, one axis at a time, with the same
// arithmetic as overlapsBoxBox: a's faces, b's faces, then a's axis i crossed with b's j.
bool boxesOverlapPlainly(const eng::ColliderShape& a, const eng::ColliderShape& b) {
    const glm::vec3 d = b.center - a.center;
    float r[3][3];
    float absR[3][3];
    float t[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = a.axes[i][0] * b.axes[j][0] + a.axes[i][1] * b.axes[j][1] + a.axes[i][2] * b.axes[j][2];
            absR[i][j] = std::abs(r[i][j]) + 1e-6f;
        }
        t[i] = d[0] * a.axes[i][0] + d[1] * a.axes[i][1] + d[2] * a.axes[i][2];
    }
    const glm::vec3 ea = a.halfExtents;
    const glm::vec3 eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(t[i]) > ea[i] + (eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2])) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// The box test works on three axes at once; every lane must give the plain answer,
// near the touching distance where a wrong axis or extent would show.
TEST(PhysicsWorldShapes, BoxTestAgreesWithThePlainAxisByAxisTest) {
    eng::Random random(7);
    auto turn = [&](int kind) {
        switch (kind) {
            case 0:
                return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);  // axis-aligned, as board cells are
            case 1:
                return degrees(0, random.rangeFloat(-180, 180), 0);  // turned about y, as units are
            default:
                return degrees(random.rangeFloat(-180, 180), random.rangeFloat(-180, 180),
                               random.rangeFloat(-180, 180));
        }
    };
    int overlapping = 0;
    int apart = 0;
    for (int n = 0; n < 3000; ++n) {
        const glm::vec3 ha(random.rangeFloat(0.1f, 2), random.rangeFloat(0.1f, 2), random.rangeFloat(0.1f, 2));
        const glm::vec3 hb(random.rangeFloat(0.1f, 2), random.rangeFloat(0.1f, 2), random.rangeFloat(0.1f, 2));
        const glm::vec3 dir = glm::normalize(
            glm::vec3(random.rangeFloat(-1, 1), random.rangeFloat(-1, 1), random.rangeFloat(-1, 1)) + 1e-3f);
        // From well inside to just beyond where the two could touch.
        const float reach = glm::length(ha) + glm::length(hb);
        const glm::vec3 ca(random.rangeFloat(-5, 5), random.rangeFloat(-5, 5), random.rangeFloat(-5, 5));
        const eng::ColliderShape a = eng::ColliderShape::box(ca, glm::mat3_cast(turn(n % 3)), ha);
        const eng::ColliderShape b = eng::ColliderShape::box(ca + dir * reach * random.rangeFloat(0.3f, 1.0f),
                                                             glm::mat3_cast(turn((n / 3) % 3)), hb);
        const bool expected = boxesOverlapPlainly(a, b);
        ASSERT_EQ(eng::overlapsBoxBox(a, b), expected) << "pair " << n;
        ASSERT_EQ(eng::overlapsBoxBox(b, a), boxesOverlapPlainly(b, a)) << "pair " << n << " (swapped)";
        (expected ? overlapping : apart)++;
    }
    // The draw covers both answers in good numbers.
    EXPECT_GT(overlapping, 500);
    EXPECT_GT(apart, 500);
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
