#include "game/battle/skills/bullet_may_bay.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace game {

void BulletMayBay::start() {
    runAfter(kLifetime, [this] { engine().destroy(objectRef()); });
}

void BulletMayBay::update() {
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    if (gm != nullptr && (gm->isLoseGame || gm->isWinGame)) engine().destroy(objectRef());
}

// The bomb would fall through the ground volume over several steps: one explosion
// shows where it landed, and the bomb, under the ground from then on and unable to
// reach anyone, stops taking part in overlaps until its time is up.
void BulletMayBay::touch(eng::Collider& other) {
    eng::SceneObject& hit = other.object();
    if (hit.compareTag("MeshGrid")) {
        if (explodedOnGround_) return;
        explodedOnGround_ = true;
        spawnSkillExplosion(engine(), object().position());
        for (eng::Collider* c : object().getComponents<eng::Collider>()) c->setEnabled(false);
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
