/*
 * Gives scene names as compile-time constants, so callers share one spelling.
 */
#pragma once

namespace game {

inline constexpr const char* kSceneSplash = "SceneSplash";
inline constexpr const char* kSceneGame = "SceneGame";
inline constexpr const char* kSceneBonus = "SceneBonusLvCoin";

}  // namespace game
