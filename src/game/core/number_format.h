#pragma once

#include <cstdint>
#include <string>

namespace game {

// The short form of coin amounts: 999 -> "999", 1500 -> "1.5K", 1125000 -> "1.12M".
// Suffixes K, M, B, T, Q step at exact powers of one thousand; two decimals,
// rounded half to even.
std::string FormatNumber(int64_t money);

// Floats in the shortest text that reads back the same, without trailing zeros
// ("120" for 120.0, "0.5").
std::string formatGeneral(double value);
// The same for single-precision values, so 0.1f prints "0.1".
std::string formatGeneral(float value);

}  // namespace game
