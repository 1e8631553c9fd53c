#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/core/game_types.h"

namespace game {

// What the game keeps per hero kind, in one row each: the word that names the kind
// in the saved board and in sprite names, the saved list of levels reached and the
// saved price of the next recruit. GameManager reaches its per-kind lists (levels
// reached, hero templates) through unlockedLevels() and heroTemplates().
struct HeroKind {
    TYPE_PLAYER kind;
    const char* word;
    const char* unlockedKey;
    const char* priceKey;
};

// Melee, archer, mage: the order of the shop's buttons and of every per-kind list.
extern const std::array<HeroKind, 3> kHeroKinds;

// The row of a kind; a value out of range reads as melee.
const HeroKind& heroKind(TYPE_PLAYER kind);

inline const char* kindWord(TYPE_PLAYER kind) { return heroKind(kind).word; }

// The kind a word names, or nothing for any other word.
std::optional<TYPE_PLAYER> kindFromWord(std::string_view word);

}  // namespace game
