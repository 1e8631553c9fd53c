#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/projectiles/projectile.h"
#include "game/core/player_controller.h"
#include "game/core/sound_manager.h"

namespace game {

void ControlChuong::update() {
    if (!target) {
        remove();
        return;
    }
    fly(target->position(), glm::vec3(0.0f, 1.0f, 1.0f), speedBullet_);
}

// Strikes the first unit of the other side it touches, looked up on the touched
// object or its parents (so a weapon volume counts for its unit). A dead unit still
// takes the blast for the 2 s its volumes last.
void ControlChuong::hitRules(eng::Collider& other) {
    eng::SceneObject& hit = other.object();
    if (hit.compareTag("MeshGrid")) remove();
    if (!opposite(hit)) return;
    auto* struck = hit.getComponentInParent<PlayerController>();
    if (struck == nullptr || isTrigger_) {
        remove();
        return;
    }
    playSound(engine(), &SoundManager::HitDamageAudioBtn);
    struck->hitChuong();
    if (struck->isFinish) {
        remove();
        return;
    }
    strike(*struck);
}

}  // namespace game
