#pragma once

#include "engine/core/component.h"

namespace eng {
class Collider;
}

namespace game {

// A bomb of the plane skill. It has no steering: its template's eng::Motion lets it
// fall. It strikes the first living enemy it touches, explodes once on the ground
// ("MeshGrid") without being removed there, lives at most 1.4 s and vanishes as soon
// as the battle has an outcome.
class BulletMayBay : public eng::Cloneable<BulletMayBay> {
public:
    static constexpr double kLifetime = 1.4;

    bool isTrigger = false;  // it has struck an enemy

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override { touch(other); }
    void onTriggerStay(eng::Collider& other) override { touch(other); }

private:
    void touch(eng::Collider& other);

    bool explodedOnGround_ = false;
};

}  // namespace game
