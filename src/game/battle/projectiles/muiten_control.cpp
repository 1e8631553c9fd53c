/*
 * Colours the arrow's trail once at the start, then steers it each frame towards a point above its
 * target. Touches go through the shared liveStruckUnit() and strike() rules.
 */
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/projectiles/projectile.h"
#include "game/core/player_controller.h"
#include "game/core/sound_manager.h"

namespace game {

void MuiTenControl::start() {
    eng::MeshRenderer* t = trail.get();
    if (t == nullptr) return;
    // indexLevel must be set before start() runs; an index outside the table leaves the trail's
    // colour alone and logs an error.
    if (indexLevel >= 0 && indexLevel < static_cast<int>(listColorTrail.size())) {
        t->color = listColorTrail[static_cast<size_t>(indexLevel)];
    } else {
        engine().log().error(object().name() + ": no trail colour for level " + std::to_string(indexLevel) +
                             " (table has " + std::to_string(listColorTrail.size()) + ")");
    }
}

void MuiTenControl::update() {
    if (!target) return;  // stays where it is
    fly(raisedAim(), glm::vec3(0.0f, 0.0f, 1.0f), speedBullet);
}

void MuiTenControl::hitRules(eng::Collider& other) {
    PlayerController* struck = liveStruckUnit(other);
    if (struck == nullptr) return;
    playSound(engine(), &SoundManager::HitDamageAudioBtn);
    // The arrow is not removed here, so a later overlap step can still strike once isFinish
    // clears.
    if (struck->isFinish) return;
    strike(*struck);
}

void MuiTenControl::visitRefs(eng::RefVisitor& v) {
    Projectile::visitRefs(v);
    v.visit(trail);
}

}  // namespace game
