#pragma once

#include <string>
#include <vector>

namespace eng {
class AudioSystem;
}

namespace game {

// The game's sound clips by name with their lengths. The window front end
// synthesises a sound for each name; headless runs only keep time.
struct ClipInfo {
    std::string name;
    double length;
};
const std::vector<ClipInfo>& gameClips();
void registerGameClips(eng::AudioSystem& audio);

}  // namespace game
