/*
 * Changes the running game's wallet: each change updates coinGame with saturating arithmetic, then
 * saves it, so the stored text follows the value in memory.
 */
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/core/saved_wallet.h"
#include "game/core/wallet_math.h"

namespace game {

void GameManager::ChangeCoin(int64_t delta, bool showInHeader) {
    coinGame = addCoins(coinGame, delta);
    // With showInHeader false the header keeps its old text until the next ShowCoin, but the new
    // amount is still saved.
    if (showInHeader) ShowCoin();
    writeSavedWallet(prefs(), coinGame);
}

// Expects an amount no greater than coinGame: 80 taken from 50 would save -30, which
// readSavedWallet refuses and reads as 50.
void GameManager::SpendCoin(int64_t amount) {
    coinGame = subCoins(coinGame, amount);
    ShowCoin();
    writeSavedWallet(prefs(), coinGame);
}

void GameManager::ShowCoin() {
    if (eng::UiText* t = Coin_Txt.get()) t->text = game::FormatNumber(coinGame);
}

}  // namespace game
