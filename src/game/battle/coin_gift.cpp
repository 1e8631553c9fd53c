/*
 * Formats a hit's coin gift and pays it, cutting the fraction off first so that the wallet and the
 * earnings counter are handed the same whole amount.
 */
#include "game/battle/coin_gift.h"

#include "game/core/game_context.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/wallet_math.h"

namespace game {

std::string giftText(float gift) { return formatGeneral(gift) + "$"; }

void payMeleeGift(GameManager& gm, float gift) {
    const int64_t coins = truncateCoins(gift);
    // The bonus scene keeps its own counter; returning early leaves its coins out of
    // COIN_GET_IN_LEVEL.
    if (gm.isBonusLevel) {
        gm.ChangeCoin(coins, false);
        gm.CoinGetInBonusLevel = addCoins(gm.CoinGetInBonusLevel, coins);
        return;
    }
    ConstanceGame& c = gm.ctx().constance;
    c.COIN_GET_IN_LEVEL = addCoins(c.COIN_GET_IN_LEVEL, coins);
    gm.ChangeCoin(coins, true);
}

void payProjectileGift(GameManager& gm, float gift) {
    const int64_t coins = truncateCoins(gift);
    ConstanceGame& c = gm.ctx().constance;
    c.COIN_GET_IN_LEVEL = addCoins(c.COIN_GET_IN_LEVEL, coins);
    gm.ChangeCoin(coins, true);
}

}  // namespace game
