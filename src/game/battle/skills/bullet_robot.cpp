#include "game/battle/skills/bullet_robot.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/battle/skills/skill_strike.h"
#include "game/core/player_controller.h"

namespace game {

namespace {

// Our units stand with their pivot at the middle of the body, not at the feet, so
// the 1.2 is taken from the foot of the body (the bottom of its solid volume): the
// bullet flies at chest height, as it would over a pivot at the feet.
glm::vec3 aimPoint(const eng::SceneObject& target) {
    glm::vec3 p = target.position();
    for (const eng::Collider* c : target.getComponents<eng::Collider>()) {
        if (c->isTrigger || !c->participates()) continue;
        p.y = c->worldBounds().min.y;
        break;
    }
    return p + glm::vec3(0.0f, BulletRobot::kAimHeight, 0.0f);
}

}  // namespace

void BulletRobot::start() {
    runAfter(kLifetime, [this] { engine().destroy(objectRef()); });
}

// With its target removed the bullet stays where it is until its time is up; a
// dead target keeps its body, so the bullet keeps homing on it.
void BulletRobot::update() {
    const eng::SceneObject* t = target.get();
    if (t == nullptr) return;
    eng::SceneObject& self = object();
    self.lookAt(aimPoint(*t));
    self.translate(self.forward() * speedBullet * static_cast<float>(engine().time().deltaTime()));
}

void BulletRobot::strike(eng::Collider& other) {
    if (isTrigger) return;
    PlayerController* unit = strikableEnemy(other.object());
    if (unit == nullptr) return;
    spawnSkillExplosion(engine(), object().position());
    for (eng::Collider* c : object().getComponents<eng::Collider>()) c->setEnabled(false);
    isTrigger = true;
    skillStrike(engine(), *unit);
    engine().destroy(objectRef());
}

}  // namespace game
