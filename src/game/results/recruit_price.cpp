/*
 * Moves every hero kind's saved recruit price toward a target and the wallet, and derives that
 * target from the coins earned.
 */
#include "game/results/recruit_price.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/hero_kinds.h"
#include "game/core/saved_keys.h"
#include "game/core/saved_values.h"
#include "game/core/wallet_math.h"

namespace game {

namespace {

constexpr float kDefaultPrice = 50.0f;

// A float cut toward zero into the 32-bit range, clamped at its ends.
int32_t truncateToInt32(float value) {
    // The bounds are tested first because casting a float outside the int32_t range is undefined.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

float reaimPrice(float price, int64_t target, int64_t wallet) {
    const float t = static_cast<float>(target);
    const float w = static_cast<float>(wallet);
    // The order of tests matters: the target wins even above the wallet. With target 400 and
    // wallet 1000, 300 becomes 400, 1200 becomes 1000, 450 becomes 500 and 600 becomes 610.
    if (price < t) return t;
    if (price > w) return w;
    if (w * 0.5f > price) return static_cast<float>(truncateToInt32(w * 0.5f));
    return price + 10.0f;
}

void reaimRecruitPrices(const eng::Engine& engine, int64_t target, int64_t wallet) {
    eng::SettingsStore& prefs = prefsOf(engine);
    for (const HeroKind& kind : kHeroKinds) {
        const char* key = kind.priceKey;
        prefs.setFloat(key, reaimPrice(readSavedAmount(engine, key, kDefaultPrice), target, wallet));
    }
}

int64_t settlementPriceTarget(int64_t coinGet, int savedLevel) {
    // From saved level 12 the target is about five sixths of the coins; below it, half, so 101
    // gives 50.
    if (savedLevel >= 12) return truncateCoins(static_cast<double>(static_cast<float>(coinGet) / 1.2f));
    return coinGet / 2;
}

}  // namespace game
