/*
 * Holds what the skills share: choosing whom a projectile may hit, taking health and paying the
 * coin gift, showing the explosion, and switching a skill's button. A projectile asks
 * strikableEnemy first and passes a non-null result on to skillStrike, which doesn't check for a
 * dead unit itself.
 */
#include "game/battle/skills/skill_strike.h"

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "game/battle/coin_gift.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/player_controller.h"

namespace game {

namespace {
constexpr double kGiftLabelSeconds = 0.3;  // as long as a projectile's gift label shows
}

PlayerController* strikableEnemy(eng::SceneObject& other) {
    if (!other.compareTag("Enemy")) return nullptr;
    auto* pc = other.getComponent<PlayerController>();
    return pc != nullptr && !pc->isDie ? pc : nullptr;
}

void skillStrike(eng::Engine& engine, PlayerController& unit) {
    // Takes a share of the health left, not of full health: at 50 percent, for example, 80 falls
    // to 40 and then to 20, so later hits take less.
    unit.currentHp -= unit.currentHp * kSkillDamagePercent / 100.0f;
    // A unit not marked isEnemy loses health but pays no gift.
    if (!unit.isEnemy) return;
    const float gift = unit.tableAt(unit.listCoinGift_PlayerByLevel, unit.indexLevel, 0.0f, "coin gift");
    unit.showGiftCoin(gift, true);
    unit.hideGiftCoinAfter(kGiftLabelSeconds);
    if (GameManager* gm = GameContext::of(engine).gameManager.get()) payProjectileGift(*gm, gift);
}

eng::ObjectRef spawnSkillExplosion(eng::Engine& engine, const glm::vec3& at) {
    const eng::ObjectRef effect = engine.loadResource("Skills/EffectExplosion");
    if (!effect) {
        // Once per run of the game: the flag lives in the run's context, not the process.
        bool& logged = GameContext::of(engine).reportedMissingExplosion;
        if (!logged) engine.log().error("no resource Skills/EffectExplosion; skill hits show no explosion");
        logged = true;
        return {};
    }
    return engine.spawn(effect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// An empty ref, or an object in which no button is found, is passed over without a message.
void setSkillButtonInteractable(const eng::ObjectRef& slotOrButton, bool interactable) {
    eng::SceneObject* o = slotOrButton.get();
    if (o == nullptr) return;
    if (auto* button = o->getComponentInChildren<eng::UiButton>(true)) button->interactable = interactable;
}

}  // namespace game
