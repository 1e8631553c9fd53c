#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Adds whole coins, saturating at the 64-bit limits instead of wrapping.
int64_t addCoins(int64_t wallet, int64_t delta);

// Saturating whole-coin arithmetic for rewards that are multiplied or compared.
int64_t mulCoins(int64_t amount, int64_t factor);
int64_t subCoins(int64_t a, int64_t b);

// Prices are floats; where they touch the wallet they are cut toward zero, and
// a price beyond the 64-bit range saturates.
int64_t truncateCoins(double amount);

// Strict decimal parse of a saved 64-bit amount ("-12", "50"); nothing else.
std::optional<int64_t> parseCoins(std::string_view text);

}  // namespace game
