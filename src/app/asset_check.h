#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace app {

// Every file the game reads from its assets folder at start-up, relative to the folder.
// tests/app/asset_check_test.cpp keeps this list and assets/ the same.
inline constexpr std::array<const char*, 7> kAssetFiles = {
    "heroes.json",           "nicknames.json",         "animation/bosses.json", "animation/daily.json",
    "animation/heroes.json", "animation/results.json", "animation/skills.json",
};

// Why the folder cannot serve as the game's assets: the first listed file that is
// missing, not a regular file, or does not load cleanly through the game's own reader
// (hero tables, duel nicknames, animation controllers); empty when every file is good.
// The answer names the file and what is wrong with it.
std::string assetProblem(const std::filesystem::path& dir);

}  // namespace app
