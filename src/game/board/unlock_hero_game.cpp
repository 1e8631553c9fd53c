/*
 * Handles the unlock card's two ways out: a video that pays coins, or a plain close. Both end with
 * the card hidden and the main panel shown, but only the video route changes the wallet.
 */
#include "game/board/unlock_hero_game.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/wallet_math.h"
#include "game/services/rewarded_gate.h"

namespace game {

void UnlockHeroGame::PressGetCoinUnlockHero_VideoAds() {
    playClick(engine());
    const eng::ComponentRef<UnlockHeroGame> self = refAs<UnlockHeroGame>();
    eng::Engine& e = engine();
    rewardedGate(
        e, TYPEREWARDVIDEO::GET_COIN_FROM_UNLOCK_HERO, "RV_GET_COIN_FROM_UNLOCK_HERO",
        [self, &e] {
            // The grant runs from a callback, when the card or the manager may no longer exist.
            // Both are looked up again here, and no coins are given unless both are found.
            UnlockHeroGame* card = self.get();
            GameManager* gm = GameContext::of(e).gameManager.get();
            if (card != nullptr && gm != nullptr) grantUnlockHeroCoins(*gm, card->CoinGetRV);
        },
        true);
}

void UnlockHeroGame::PressClose() {
    playClick(engine());
    object().setActive(false);
    eng::setActive(MainPanel, true);
}

void grantUnlockHeroCoins(GameManager& gm, float amount) {
    gm.ChangeCoin(truncateCoins(amount));
    eng::setActive(gm.UnlockHeroPanel, false);
    eng::setActive(gm.MainPanel, true);
}

}  // namespace game
