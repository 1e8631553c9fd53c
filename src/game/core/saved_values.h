#pragma once

#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace game {

// The highest saved level index: it is shown as "LEVEL 99999".
inline constexpr int kTopSavedLevel = 99998;

// The saved level index "level", clamped to 0..kTopSavedLevel, so the shown level
// number, index + 1, always lies in 1..99999. A value out of range logs one
// error line the first time this run reads it; nothing is written back.
int readSavedLevel(const eng::Engine& engine);

// The level index after a won level: one more, saturating at kTopSavedLevel.
int nextSavedLevel(int level);

// A saved amount of coins kept as a float (a recruit price, the best reward so
// far). A value that is not a finite number or is negative is bad: it reads as
// `fallback`, and the first time this run reads it one error line names the key
// and the value; nothing is written back.
float readSavedAmount(const eng::Engine& engine, const char* key, float fallback);

// Logs `line` as an error the first time this run reports `what` (a key and the
// bad value it held), so a bad saved value read every frame is named once.
void reportBadSavedValue(const eng::Engine& engine, const std::string& what, std::string_view line);

}  // namespace game
