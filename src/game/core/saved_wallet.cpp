#include "game/core/saved_wallet.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/wallet_math.h"

namespace game {

int64_t readSavedWallet(const eng::Engine& engine) {
    const std::string saved = prefsOf(engine).getString(keys::kMCoin, "0");
    if (const auto coins = parseCoins(saved)) return *coins;
    engine.log().error("saved coins \"" + saved + "\" are not a number; using " + std::to_string(kFirstRunCoins));
    return kFirstRunCoins;
}

void writeSavedWallet(eng::SettingsStore& prefs, int64_t coins) {
    prefs.setString(keys::kMCoin, std::to_string(coins));
}

SavedWallet::SavedWallet(const eng::Engine& engine) : engine_(engine), value_(readSavedWallet(engine)) {}

void SavedWallet::add(int64_t delta) {
    value_ = addCoins(value_, delta);
    writeSavedWallet(prefsOf(engine_), value_);
}

}  // namespace game
