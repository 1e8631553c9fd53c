#include "game/battle/skills/bullet_may_bay.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/player_controller.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"

namespace game {

void BulletMayBay::start() {
    runAfter(kLifetime, [this] { engine().destroy(objectRef()); });
}

void BulletMayBay::update() {
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm != nullptr && (gm->isLoseGame || gm->isWinGame)) engine().destroy(objectRef());
}

// The bomb falls through the ground volume over several steps: one explosion per
// bomb is enough to show where it landed.
void BulletMayBay::touch(eng::Collider& other) {
    eng::SceneObject& hit = other.object();
    if (hit.compareTag("MeshGrid")) {
        if (!explodedOnGround_) spawnSkillExplosion(engine(), object().position());
        explodedOnGround_ = true;
        return;
    }
    if (isTrigger) return;
    PlayerController* unit = strikableEnemy(hit);
    if (unit == nullptr) return;
    for (eng::Collider* c : object().getComponents<eng::Collider>()) c->setEnabled(false);
    isTrigger = true;
    skillStrike(engine(), *unit);
    spawnSkillExplosion(engine(), object().position());
    engine().destroy(objectRef());
}

}  // namespace game
