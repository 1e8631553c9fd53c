/*
 * Turns material names into colours and holds the five environments' palettes in one constant
 * table. materialLook tries the exact names first, then each numbered prefix through indexAfter,
 * and takes its colour from the palette row that number selects. environmentPalette hands out the
 * same rows to callers that have a number instead of a name, so ground, cells and decorations
 * agree on their colours.
 */
#include "frontend/art/materials/materials.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace frontend {

namespace {

// Meadow, desert, snowfield, volcano, night forest.
const EnvironmentPalette kPalettes[kEnvironmentCount] = {
    {{0.42f, 0.70f, 0.30f, 1},
     {0.48f, 0.76f, 0.34f, 1},
     {0.58f, 0.82f, 0.42f, 1},
     {0.36f, 0.58f, 0.26f, 1},
     {0.50f, 0.36f, 0.22f, 1},
     {0.55f, 0.80f, 0.96f, 1}},
    {{0.92f, 0.78f, 0.50f, 1},
     {0.88f, 0.72f, 0.44f, 1},
     {0.98f, 0.88f, 0.62f, 1},
     {0.80f, 0.64f, 0.40f, 1},
     {0.66f, 0.44f, 0.26f, 1},
     {0.98f, 0.84f, 0.62f, 1}},
    {{0.90f, 0.94f, 0.99f, 1},
     {0.84f, 0.90f, 0.97f, 1},
     {0.78f, 0.88f, 0.98f, 1},
     {0.64f, 0.76f, 0.90f, 1},
     {0.40f, 0.50f, 0.68f, 1},
     {0.72f, 0.82f, 0.94f, 1}},
    {{0.30f, 0.23f, 0.22f, 1},
     {0.36f, 0.27f, 0.25f, 1},
     {0.52f, 0.40f, 0.34f, 1},
     {0.38f, 0.28f, 0.25f, 1},
     {0.20f, 0.14f, 0.14f, 1},
     {0.42f, 0.20f, 0.16f, 1}},
    {{0.13f, 0.24f, 0.22f, 1},
     {0.16f, 0.28f, 0.25f, 1},
     {0.30f, 0.46f, 0.42f, 1},
     {0.19f, 0.32f, 0.30f, 1},
     {0.10f, 0.13f, 0.20f, 1},
     {0.08f, 0.10f, 0.22f, 1}},
};

// "ground_3" -> 3 when the prefix matches and a digit in range follows.
int indexAfter(std::string_view name, std::string_view prefix) {
    // A name shorter than the prefix already fails here, so the substr for the digits cannot start
    // past the end and throw.
    if (name.substr(0, prefix.size()) != prefix) return -1;
    int value = -1;
    const std::string_view digits = name.substr(prefix.size());
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest must be a number: "ground_select" fails to parse and "ground_3x" stops before
    // its end, while "ground_5" parses but is out of range below.
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return value >= 0 && value < kEnvironmentCount ? value : -1;
}

}  // namespace

const EnvironmentPalette& environmentPalette(int environment) {
    // Out-of-range numbers take the nearest row: 7 reads row 4 and -2 reads row 0.
    return kPalettes[std::clamp(environment, 0, kEnvironmentCount - 1)];
}

MaterialLook materialLook(std::string_view name, bool* known) {
    if (known != nullptr) *known = true;
    if (name.empty()) return {};
    if (name == "ground_select") return {{1.0f, 0.93f, 0.45f, 1.0f}, true};
    if (int e = indexAfter(name, "ground_"); e >= 0) return {kPalettes[e].cell, false};
    // The enemy half: the same ground with a warning red in it.
    if (int e = indexAfter(name, "enemy_ground_"); e >= 0) {
        // For the meadow, red goes from 0.58 to 0.676 in the mix and to about 0.622 after
        // darkening; only rgb is scaled, so alpha stays 1.
        const glm::vec4 c = glm::mix(kPalettes[e].cell, glm::vec4(0.9f, 0.38f, 0.32f, 1.0f), 0.3f);
        return {glm::vec4(glm::vec3(c) * 0.92f, 1.0f), false};
    }
    if (int e = indexAfter(name, "area_"); e >= 0) return {kPalettes[e].area, false};
    if (int e = indexAfter(name, "outline_"); e >= 0) return {kPalettes[e].outline, false};
    // A hero's level picks its model (frontend/world/unit_looks); its colour is the tint's.
    if (name.size() == 12 && name.substr(0, 11) == "hero_level_" && name[11] >= '0' && name[11] <= '9') return {};
    // Names such as "ground_9" or "hero_level_10" end here too. They look as white as an empty
    // name, so only this flag tells them apart.
    if (known != nullptr) *known = false;
    return {};
}

}  // namespace frontend
