#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// An orbit camera for show scenes: the object circles `target` while the pointer is
// held, zooms with the scroll wheel, and glides to its new place at `cameraSpeed`.
// The pointer's movement drives the two mouse axes (kPixelsPerAxisUnit pixels make
// one unit; up the screen is +y); the front end hands scroll-wheel steps to
// feedScroll. The game's own camera is fixed; this one never touches it.
class CameraControll : public eng::Cloneable<CameraControll> {
public:
    static constexpr float kPixelsPerAxisUnit = 10.0f;

    eng::ObjectRef target;
    eng::ObjectRef cam;  // must be set for the camera to move
    float distance = 10.0f;
    int cameraSpeed = 5;
    int minDistance = 5;
    int maxDistance = 20;

    // Scroll-wheel movement since the last frame ("Mouse ScrollWheel"; + zooms in).
    void feedScroll(float amount) { scroll_ += amount; }

    float angleX() const { return x_; }
    float angleY() const { return y_; }

    void start() override;
    void update() override;
    void visitRefs(eng::RefVisitor& v) override {
        v.visit(target);
        v.visit(cam);
    }

private:
    float xSpeed_ = 175.0f;
    float ySpeed_ = 75.0f;
    int yMinLimit_ = 20;
    int yMaxLimit_ = 80;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float scroll_ = 0.0f;
    glm::vec2 lastPointer_{0.0f};
    bool tracking_ = false;  // lastPointer_ holds a position of the held pointer
};

}  // namespace game
