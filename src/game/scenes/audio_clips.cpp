/*
 * Builds one table of clip names and lengths on first use and registers each entry with the audio
 * system.
 */
#include "game/scenes/audio_clips.h"

#include "engine/audio/audio_system.h"

namespace game {

const std::vector<ClipInfo>& gameClips() {
    // A function-local static is initialised once, even with several threads, so the returned
    // reference stays valid and later calls do no building.
    static const std::vector<ClipInfo> clips = [] {
        std::vector<ClipInfo> c = {
            {"click", 0.12},     {"win", 1.6},          {"lose", 1.4},  {"merge", 0.5},  {"run", 0.45},
            {"die", 0.5},        {"near_attack", 0.3},  {"far_attack", 0.3}, {"hit", 0.2}, {"gun", 0.15},
            {"robot", 1.0},      {"maybay", 2.5},       {"dongbang", 0.8}, {"spin", 2.0}, {"music", 16.0},
        };
        // Adds near_0 and far_0 up to near_9 and far_9: 20 entries after the 15 above, 35 in all.
        for (int i = 0; i < 10; ++i) {
            c.push_back({"near_" + std::to_string(i), 0.4});
            c.push_back({"far_" + std::to_string(i), 0.4});
        }
        return c;
    }();
    return clips;
}

void registerGameClips(eng::AudioSystem& audio) {
    for (const ClipInfo& c : gameClips()) audio.registerClip(c.name, c.length);
}

}  // namespace game
