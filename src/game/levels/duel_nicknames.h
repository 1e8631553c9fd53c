#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class Log;
}

namespace game {

inline constexpr size_t kDuelNicknameCount = 33;
inline constexpr const char* kDuelNicknamesFile = "nicknames.json";

// The matchmaking screen's pool of nicknames (assets/nicknames.json), in the file's
// order. Each run of the game reads its own and hands it to the engine as a service
// (runs side by side share nothing they could change); the scene builder copies it
// onto the matchmaking panel.
struct DuelNicknames {
    std::vector<std::string> names;
};

// Reads {"nicknames": [33 distinct, non-empty strings]}. Anything else logs one
// error line and gives fallbackNicknames(), so the duel still has names to draw.
DuelNicknames readDuelNicknames(const std::filesystem::path& file, eng::Log& log);

// "Rival01" to "Rival33".
std::vector<std::string> fallbackNicknames();

}  // namespace game
