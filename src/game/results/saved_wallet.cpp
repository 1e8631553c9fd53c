/*
 * Keeps a working copy of the saved coin count: the constructor parses it once, and each add
 * saturates, then saves the sum at once. The two free functions clamp in the same way, so a huge
 * reward stops at a 64-bit limit instead of wrapping.
 */
#include "game/results/saved_wallet.h"

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/wallet_math.h"

namespace game {

namespace {

constexpr const char* kWalletKey = "mCoin";

}  // namespace

SavedWallet::SavedWallet(const eng::Engine& engine) : engine_(engine) {
    const std::string saved = prefsOf(engine).getString(kWalletKey, "0");
    if (const auto coins = parseCoins(saved)) {
        value_ = *coins;
    } else {
        // value_ stays 0, and the unreadable text remains in the store until the first add
        // overwrites it.
        engine.log().error("result screen: saved coins \"" + saved + "\" are not a number; counting from 0");
    }
}

void SavedWallet::add(int64_t delta) {
    value_ = addCoins(value_, delta);
    prefsOf(engine_).setString(kWalletKey, std::to_string(value_));
}

int64_t mulCoins(int64_t amount, int64_t factor) {
    int64_t out = 0;
    // The builtin returns true on overflow. A zero operand cannot overflow, so below this line the
    // operands' signs alone tell which limit the product passed.
    if (!__builtin_mul_overflow(amount, factor, &out)) return out;
    return (amount < 0) != (factor < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t subCoins(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    // Subtracting a negative number can only overflow upward, subtracting a positive one only
    // downward.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace game
