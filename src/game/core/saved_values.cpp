/*
 * Reads the saved level and coin amounts, replacing unusable values before callers see them. A
 * level is clamped into range, while a bad amount gives way to the caller's fallback; the store
 * itself is left unchanged.
 */
#include "game/core/saved_values.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"

namespace game {

namespace {

std::string numberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// The insert succeeds only the first time a text is seen, so repeated reads of one bad value log
// once, while a different bad value logs again.
void reportBadSavedValue(const eng::Engine& engine, const std::string& what, std::string_view line) {
    if (GameContext::of(engine).reportedBadValues.insert(what).second) engine.log().error(line);
}

int readSavedLevel(const eng::Engine& engine) {
    const int saved = prefsOf(engine).getInt(keys::kLevel, 0);
    const int level = std::clamp(saved, 0, kTopSavedLevel);
    if (level != saved) {
        const std::string value = std::to_string(saved);
        reportBadSavedValue(engine, std::string(keys::kLevel) + "=" + value,
                            "saved level " + value + " is out of range; using " + std::to_string(level));
    }
    return level;
}

// Clamping before the addition avoids overflow and keeps the result within 1 to kTopSavedLevel: -3
// gives 1, and the top level stays put.
int nextSavedLevel(int level) { return std::clamp(level, 0, kTopSavedLevel - 1) + 1; }

float readSavedAmount(const eng::Engine& engine, const char* key, float fallback) {
    const float saved = prefsOf(engine).getFloat(key, fallback);
    // NaN and infinities fail isfinite; zero is accepted.
    if (std::isfinite(saved) && saved >= 0.0f) return saved;
    const std::string value = numberText(saved);
    reportBadSavedValue(
        engine, std::string(key) + "=" + value,
        std::string("saved ") + key + " " + value + " is not a usable amount; using " + numberText(fallback));
    return fallback;
}

}  // namespace game
