/*
 * Maps a hero kind to its table row and to its lists in GameManager, and a word back to its kind.
 * The enum value serves as the index throughout, so kHeroKinds and the local list arrays must keep
 * the order of TYPE_PLAYER.
 */
#include "game/core/hero_kinds.h"

#include "game/core/game_manager.h"
#include "game/core/saved_keys.h"

namespace game {

const std::array<HeroKind, 3> kHeroKinds = {{
    {TYPE_PLAYER::ATK_NEAR, "near", keys::kListUnlockedPlayerNear, keys::kCurrentCoinBuyNear},
    {TYPE_PLAYER::ATK_FAR, "far", keys::kListUnlockedPlayerFar, keys::kCurrentCoinBuyFar},
    {TYPE_PLAYER::ATK_PHEP, "phep", keys::kListUnlockedPlayerPhep, keys::kCurrentCoinBuyPhep},
}};

namespace {

// A negative value turns into a huge size_t in the cast, so the one upper bound catches it too.
size_t rowOf(TYPE_PLAYER kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kHeroKinds.size() ? i : 0;
}

}  // namespace

const HeroKind& heroKind(TYPE_PLAYER kind) { return kHeroKinds[rowOf(kind)]; }

std::optional<TYPE_PLAYER> kindFromWord(std::string_view word) {
    for (const HeroKind& k : kHeroKinds) {
        if (word == k.word) return k.kind;
    }
    return std::nullopt;
}

// Returns the member list itself, so changes made through the reference change the manager's own
// list.
std::vector<int>& GameManager::unlockedLevels(TYPE_PLAYER kind) {
    std::vector<int>* lists[] = {&listUnlockedPlayerNear, &listUnlockedPlayerFar, &listUnlockedPlayerPhep};
    return *lists[rowOf(kind)];
}

const std::vector<int>& GameManager::unlockedLevels(TYPE_PLAYER kind) const {
    const std::vector<int>* lists[] = {&listUnlockedPlayerNear, &listUnlockedPlayerFar, &listUnlockedPlayerPhep};
    return *lists[rowOf(kind)];
}

const std::vector<eng::ObjectRef>& GameManager::heroTemplates(TYPE_PLAYER kind) const {
    const std::vector<eng::ObjectRef>* lists[] = {&listPlayerNear, &listPlayerFar, &listPlayerPhep};
    return *lists[rowOf(kind)];
}

}  // namespace game
