#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/projectiles/projectile.h"
#include "game/core/player_controller.h"

namespace game {

void MagicHero::update() {
    if (!target) {
        remove();
        return;
    }
    fly(raisedAim(), glm::vec3(0.0f, 0.0f, 1.0f), speedBullet_);
}

// A finishing boss shows the hit but takes nothing; the bolt stays at its aim point
// inside it and tries again every step until the boss is dead, then goes.
void MagicHero::hitRules(eng::Collider& other) {
    PlayerController* struck = liveStruckUnit(other);
    if (struck == nullptr) return;
    struck->hitMagic();
    if (struck->isFinish) return;
    strike(*struck);
}

}  // namespace game
