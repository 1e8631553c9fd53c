#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Collider;
}

namespace game {

// A robot bullet: homes on a point 1.2 above its target's feet at speedBullet, strikes the
// first living enemy whose body it touches (not only its target), and is gone 0.8 s
// after it was fired in any case.
class BulletRobot : public eng::Cloneable<BulletRobot> {
public:
    static constexpr double kLifetime = 0.8;
    static constexpr float kAimHeight = 1.2f;  // above the foot of the target's body

    eng::ObjectRef target;
    float speedBullet = 6.0f;
    bool isTrigger = false;  // it has struck

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override { strike(other); }
    void onTriggerStay(eng::Collider& other) override { strike(other); }
    void visitRefs(eng::RefVisitor& v) override { v.visit(target); }

private:
    void strike(eng::Collider& other);
};

}  // namespace game
