/*
 * Checks the camera's mapping between world and screen against hand-worked numbers, against its
 * own inverse and against physics ray casts. Each test builds a camera on an object in a fresh
 * engine, poses that object, and reads pixels plus depth from worldToScreen. Screen x grows to the
 * right, y grows downward from the top edge, and z is the depth along the view direction. No frame
 * is run, so a change of pose, field of view or screen size must show in the very next call.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace {

// Compares by distance, so the tolerance bounds the combined error of the three axes and not each
// one alone.
void expectNear(glm::vec3 got, glm::vec3 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(glm::distance(got, want), 0.0f, tolerance)
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ") want (" << want.x << ", " << want.y
        << ", " << want.z << ")";
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { log_.setEchoToStderr(false); }

    // The returned reference belongs to a component held by the engine's object, so it must not be
    // used after that object is gone.
    eng::Camera& makeCamera(glm::vec3 position) {
        eng::SceneObject& o = *engine_.createObject("Camera").get();
        o.setPosition(position);
        return o.addComponent<eng::Camera>();
    }

    // Must stay declared before engine_, whose initialiser takes it: members are built in
    // declaration order and torn down in reverse.
    eng::Log log_;
    eng::Engine engine_{eng::EngineConfig{}, log_};
};

TEST_F(CameraTest, LookingAtTheOriginFromBehindAndAbove) {
    eng::Camera& camera = makeCamera({0, 5, -8});
    camera.object().lookAt({0, 0, 0});
    const glm::vec3 origin = camera.worldToScreen({0, 0, 0});
    // The target lands in the middle of the default 540 by 960 screen, and its depth is its
    // distance from the camera: 5 squared plus 8 squared is 89.
    expectNear(origin, {270, 480, std::sqrt(89.0f)}, 1e-3f, "origin");
    const glm::vec3 right = camera.worldToScreen({1, 0, 0});
    const glm::vec3 up = camera.worldToScreen({0, 1, 0});
    EXPECT_GT(right.x, origin.x + 10);
    EXPECT_NEAR(right.y, origin.y, 1e-3f);
    EXPECT_LT(up.y, origin.y - 10);
    EXPECT_NEAR(up.x, origin.x, 1e-3f);
    // Seen from the camera this point is at (0, 1, -2), and the view runs along (0, -5, 8), so the
    // dot product is -21 and the depth is negative.
    EXPECT_LT(camera.worldToScreen({0, 6, -10}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, VerticalFieldOfViewSpansTheScreenHeight) {
    // Unturned camera: a point at the top-right edge of the view lands on the
    // top-right pixel corner; a wider screen widens the view, not the height.
    eng::Camera& camera = makeCamera({0, 0, 0});
    const float depth = 10.0f;
    for (const glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(1280, 720)}) {
        engine_.setScreenSize(screen);
        // Half of the default 60 degree view: at depth 10 this gives about 5.77, and a half width
        // of about 3.25 on the 540 by 960 screen.
        const float halfHeight = depth * std::tan(glm::radians(30.0f));
        const float halfWidth = halfHeight * screen.x / screen.y;
        expectNear(camera.worldToScreen({halfWidth, halfHeight, depth}), {screen.x, 0, depth}, 1e-2f, "top right");
        expectNear(camera.worldToScreen({-halfWidth, -halfHeight, depth}), {0, screen.y, depth}, 1e-2f, "bottom left");
    }
    camera.fieldOfView = 90.0f;
    engine_.setScreenSize({100, 100});
    // The tangent of 45 degrees is 1, so at depth 5 the view reaches 5 units up and this point
    // sits on the middle of the top edge.
    expectNear(camera.worldToScreen({0, 5, 5}), {50, 0, 5}, 1e-3f, "90 degrees");
}

TEST_F(CameraTest, ScreenWorldRoundTripAndViewProjectionAgree) {
    eng::Camera& camera = makeCamera({1, 2, -3});
    camera.object().setEulerAngles({20, 35, 5});
    const std::vector<glm::vec3> worldPoints = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 8}, {1, 2, 10}, {6, 1, -1}};
    for (const glm::vec3& p : worldPoints) {
        const glm::vec3 s = camera.worldToScreen(p);
        ASSERT_GT(s.z, 0.0f);
        expectNear(camera.screenToWorld(s), p, 1e-3f, "world round trip");

        const glm::vec4 clip = camera.viewProjection() * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 size = engine_.screenSize();
        EXPECT_NEAR(clip.w, s.z, 1e-3f);
        EXPECT_NEAR((ndc.x + 1) * 0.5f * size.x, s.x, 1e-2f);
        // Normalised y points up while screen y points down, hence 1 - y here against x + 1 above.
        EXPECT_NEAR((1 - ndc.y) * 0.5f * size.y, s.y, 1e-2f);
    }
    for (const glm::vec3& s : {glm::vec3(0, 0, 1), glm::vec3(540, 960, 50), glm::vec3(100, 700, 7)}) {
        expectNear(camera.worldToScreen(camera.screenToWorld(s)), s, 1e-2f, "screen round trip");
    }
}

TEST_F(CameraTest, RayThroughTheProjectedPointHitsTheBoxThere) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {2.5f, 0.5f, 1}, {-3, 1, 4}, {1, -0.5f, -2}};
    for (size_t i = 0; i < points.size(); ++i) {
        eng::SceneObject& o = *engine_.createObject("Box" + std::to_string(i)).get();
        o.setPosition(points[i]);
        o.addComponent<eng::BoxCollider>().size = glm::vec3(0.2f);
    }
    eng::Camera& camera = makeCamera({0, 5, -8});
    struct Pose {
        glm::vec3 position;
        glm::vec3 lookAt;
    };
    for (const Pose& pose : {Pose{{0, 5, -8}, {0, 0, 0}}, Pose{{7, 3, 2}, {-1, 0, 1}}, Pose{{-2, 9, -9}, {1, 0, 2}}}) {
        camera.object().setPosition(pose.position);
        camera.object().lookAt(pose.lookAt);
        for (size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(i);
            const glm::vec3 screen = camera.worldToScreen(points[i]);
            const eng::Ray ray = camera.screenPointToRay(glm::vec2(screen));
            expectNear(ray.origin, pose.position, 1e-4f, "ray origin");
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // A nearer box on the same line would be returned instead, so the points and poses
            // must keep the boxes from hiding one another.
            const auto hit = engine_.physics().raycast(ray);
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->object->name(), "Box" + std::to_string(i));
            // The ray aims at the box's centre but stops on its surface. With half sides of 0.1
            // the farthest surface point is a corner, about 0.173 away.
            EXPECT_LT(glm::distance(hit->point, points[i]), 0.18f);
            EXPECT_NEAR(hit->distance, glm::distance(hit->point, pose.position), 1e-3f);
        }
    }
}

}  // namespace
