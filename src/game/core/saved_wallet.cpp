/*
 * Keeps the coin wallet in the settings store as decimal text, replacing text it can't accept with
 * a fixed amount and reporting it.
 */
#include "game/core/saved_wallet.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/wallet_math.h"

namespace game {

int64_t readSavedWallet(const eng::Engine& engine) {
    const std::string saved = prefsOf(engine).getString(keys::kMCoin, "0");
    const auto coins = parseCoins(saved);
    // Zero is a valid wallet; "-5" parses but is refused here, so it takes the same path as "abc".
    if (coins && *coins >= 0) return *coins;
    reportBadSavedValue(engine, std::string(keys::kMCoin) + "=" + saved,
                        "saved coins \"" + eng::shownText(saved) + "\" are not a number of coins; using " +
                            std::to_string(kFirstRunCoins));
    return kFirstRunCoins;
}

void writeSavedWallet(eng::SettingsStore& prefs, int64_t coins) {
    prefs.setString(keys::kMCoin, std::to_string(coins));
}

// The key is read only here; add() then saves its own running total, overwriting whatever was
// stored in between.
SavedWallet::SavedWallet(const eng::Engine& engine) : engine_(engine), value_(readSavedWallet(engine)) {}

void SavedWallet::add(int64_t delta) {
    value_ = addCoins(value_, delta);
    writeSavedWallet(prefsOf(engine_), value_);
}

}  // namespace game
