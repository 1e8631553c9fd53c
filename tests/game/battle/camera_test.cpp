#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "game/battle/camera_controll.h"
#include "game/support/game_scene_fixture.h"

namespace {

// An orbit camera 10 units from a target standing off the origin, on the real game
// scene's engine (the game's own camera is not touched).
class OrbitCameraTest : public GameSceneTest {
protected:
    void SetUp() override {
        boot();
        target = engine->createObject("ShowcaseTarget");
        target->setPosition({3.0f, 0.0f, 2.0f});
        eng::ObjectRef rig = engine->createObject("ShowcaseCamera");
        rig->setEulerAngles({30.0f, 0.0f, 0.0f});
        orbit = &rig->addComponent<game::CameraControll>();
        orbit->target = target;
        orbit->cam = rig;
        engine->runFrame();
    }
    glm::vec3 camPosition() const { return orbit->object().position(); }
    // Holds the pointer and drags it by `pixels`, over one frame.
    void drag(glm::vec2 pixels) {
        const glm::vec2 from{270.0f, 480.0f};
        engine->pointer().feedDown(from);
        engine->runFrame();
        engine->pointer().feedMove(from + pixels);
        engine->runFrame();
        engine->pointer().feedUp(from + pixels);
        engine->runFrame();
    }

    eng::ObjectRef target;
    game::CameraControll* orbit = nullptr;
};

TEST_F(OrbitCameraTest, TheScrollWheelZoomsByItsShareOfTheDistanceWithinTheLimits) {
    struct Case {
        float scroll, expected;
    };
    for (const Case c : {Case{0.1f, 9.0f}, Case{0.6f, 5.0f}, Case{-0.5f, 15.0f}, Case{-2.0f, 20.0f}}) {
        SCOPED_TRACE(c.scroll);
        orbit->distance = 10.0f;
        orbit->feedScroll(c.scroll);
        engine->runFrame();
        EXPECT_FLOAT_EQ(orbit->distance, c.expected);
    }
}

TEST_F(OrbitCameraTest, DraggingOrbitsTheTargetWithTheVerticalAngleHeldBetween20And80) {
    EXPECT_NEAR(orbit->angleY(), 30.0f, 1e-3f);
    drag({0.0f, -200.0f});  // up the screen: the camera sinks toward the horizon
    EXPECT_FLOAT_EQ(orbit->angleY(), 20.0f);
    drag({0.0f, 2000.0f});
    EXPECT_FLOAT_EQ(orbit->angleY(), 80.0f);
    const float x = orbit->angleX();
    drag({40.0f, 0.0f});
    EXPECT_NEAR(orbit->angleX(), x + 4.0f * 175.0f * 0.02f, 1e-3f);
}

TEST_F(OrbitCameraTest, ALongFrameLandsOnTheOrbitAndShortOnesGlide) {
    engine->runFrame(0.25);  // 0.25 x 5 >= 1: straight to the wanted place
    EXPECT_NEAR(glm::distance(camPosition(), target->position()), 10.0f, 1e-3f);
    const glm::vec3 toCam = glm::normalize(camPosition() - target->position());
    EXPECT_NEAR(glm::dot(toCam, -orbit->object().forward()), 1.0f, 1e-4f) << "looking at the target";

    orbit->feedScroll(0.5f);  // to 5 units: a short frame covers a twelfth of the way
    const glm::vec3 from = camPosition();
    engine->runFrame();
    const glm::vec3 wanted = target->position() - orbit->object().forward() * 5.0f;
    EXPECT_NEAR(glm::distance(camPosition(), glm::mix(from, wanted, 5.0f / 60.0f)), 0.0f, 1e-4f);
}

TEST_F(OrbitCameraTest, WithoutATargetOrWithoutCamItStaysPut) {
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing);
        const eng::ObjectRef t = orbit->target;
        const eng::ObjectRef c = orbit->cam;
        (missing == 0 ? orbit->target : orbit->cam).reset();
        const glm::vec3 at = camPosition();
        orbit->feedScroll(0.3f);
        engine->runFrame(0.5);
        EXPECT_EQ(camPosition(), at);
        orbit->target = t;
        orbit->cam = c;
    }
}

}  // namespace
