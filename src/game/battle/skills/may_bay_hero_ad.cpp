/*
 * Checks before each move whether the plane may still be seen, then flies it one step. The level
 * is read once in start, so update judges by that value together with the game manager's current
 * flags. IsLeft carries the course from frame to frame: it picks the end to fly to and the heading
 * of plane and badge.
 */
#include "game/battle/skills/may_bay_hero_ad.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "game/battle/skills/move_towards.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"

namespace game {

namespace {

glm::quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

}  // namespace

// True for 3, 6, 10, 15 and 20, for example; the test for 7 or more keeps 5 out of the multiples
// of five.
bool MayBayHeroAd::showsOnLevel(int displayedLevel) {
    return displayedLevel == 3 || displayedLevel == 6 || (displayedLevel >= 7 && displayedLevel % 5 == 0);
}

void MayBayHeroAd::visitRefs(eng::RefVisitor& v) {
    for (eng::ObjectRef& p : listPos) v.visit(p);
    v.visit(Img_Ads);
}

// A saved 2 becomes level 3, the first that shows the plane.
void MayBayHeroAd::start() { level = readSavedLevel(engine()) + 1; }

bool MayBayHeroAd::keepShowing() {
    const GameManager* gm = GameContext::of(engine()).gameManager.get();
    const bool stays = showsOnLevel(level) && gm != nullptr && !gm->isBonusLevel && !gm->isStartFight;
    if (!stays) object().setActive(false);
    return stays;
}

void MayBayHeroAd::update() {
    if (!keepShowing()) return;
    const size_t end = IsLeft ? 0 : 1;
    const eng::SceneObject* e = end < listPos.size() ? listPos[end].get() : nullptr;
    if (e == nullptr) return;  // a scene without its flight line: the plane just hangs there
    eng::SceneObject& self = object();
    const glm::vec3 goal = e->position();
    if (glm::distance(self.position(), goal) < kTurnDistance) {
        // Just the course flips here; the step toward the other end and the new heading come with
        // the next update.
        IsLeft = !IsLeft;
        return;
    }
    const float dt = static_cast<float>(engine().time().deltaTime());
    self.setPosition(moveTowards(self.position(), goal, kSpeed * dt));
    const float heading = IsLeft ? -90.0f : 90.0f;
    self.setRotation(yaw(heading));
    // The badge turns back by as much, so it keeps facing the same way.
    if (eng::SceneObject* badge = Img_Ads.get()) badge->setLocalRotation(yaw(-heading));
}

}  // namespace game
