/*
 * Lets code that has no pointer to the result panel reach the one that opened last. The holder is
 * created and registered as an engine service first; a panel then publishes itself at the start of
 * its settlement, and rewardClampMul looks it up to pay. A panel that opens before the holder
 * exists is only logged and cannot be found later.
 */
#include "game/results/win_lose_instance.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "game/results/win_lose_game.h"

namespace game {

void WinLoseInstance::onDetach() {
    // The comparison keeps a holder that detaches late from clearing a newer one's registration.
    if (engine().service<WinLoseInstance>() == this) engine().setService<WinLoseInstance>(nullptr);
}

void installWinLoseInstance(eng::Engine& engine) {
    auto& holder = engine.createObject("WinLoseInstance")->addComponent<WinLoseInstance>();
    engine.setService<WinLoseInstance>(&holder);
}

void publishWinLoseGame(WinLoseGame& panel) {
    if (auto* holder = panel.engine().service<WinLoseInstance>()) {
        holder->current = panel.refAs<WinLoseGame>();
    } else {
        panel.engine().log().info("result panel opened in a scene without a result instance holder");
    }
}

WinLoseGame* currentWinLoseGame(const eng::Engine& engine) {
    const auto* holder = engine.service<WinLoseInstance>();
    // Null covers both a missing holder and a holder whose reference yields no panel.
    return holder != nullptr ? holder->current.get() : nullptr;
}

void rewardClampMul(eng::Engine& engine) {
    if (WinLoseGame* panel = currentWinLoseGame(engine)) {
        panel->RewardClampMul_VideoAds();
    } else {
        engine.log().info("multiplier reward arrived with no result panel open; nothing granted");
    }
}

}  // namespace game
