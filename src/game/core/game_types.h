#pragma once

#include <cstdint>

// Types shared across the game's subsystems. Names follow the game's own
// vocabulary: Near = melee, Far = archer, Phep = mage.
namespace game {

enum class TYPE_PLAYER { ATK_NEAR = 0, ATK_FAR = 1, ATK_PHEP = 2 };

enum class TYPEGAMEPLAY { NORMAL = 0, PVP = 1 };

// Purpose of a rewarded video.
enum class TYPEREWARDVIDEO {
    NONE = 0,
    GET_NEAR = 1,
    GET_FAR = 2,
    GET_PHEP = 3,
    CLAMP_MUL = 4,
    SPIN_LUCKY = 5,
    SKILL_ROBOT = 6,
    SKILL_MAYBAY = 7,
    SKILL_DONGBANG = 8,
    DAILY = 9,
    BONUS_LEVEL = 10,
    CLAMP_OFFER = 11,
    GET_COIN_FROM_UNLOCK_HERO = 12,
    UNLOCK_PVP = 13,
    PLANE_HERO_AD = 14,
};

// A board cell.
struct EntityPosPlayer {
    int indexColumn = 0;
    int indexRow = 0;
    bool operator==(const EntityPosPlayer&) const = default;
};

// A hero on the board, as saved.
struct EntityInfoPlayer {
    int indexColumn = 0;
    int indexRow = 0;
    TYPE_PLAYER typePlayer = TYPE_PLAYER::ATK_NEAR;
    int indexLevel = 0;
    bool operator==(const EntityInfoPlayer&) const = default;
};

inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardRows = 3;

}  // namespace game
