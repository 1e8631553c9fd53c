#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

// Makes no sound: keeps the voices it was asked to play and how long each has
// run. The default backend, used by headless runs and tests.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        uint64_t id = 0;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        double elapsed = 0.0;
    };

    void play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) override;
    void stop(uint64_t voiceId) override;
    void setVolume(uint64_t voiceId, float volume) override;
    void advance(double dt) override;

    // The voices playing, by id. A handful at a time, so a plain list.
    const std::vector<Voice>& voices() const { return voices_; }

private:
    Voice* find(uint64_t voiceId);

    std::vector<Voice> voices_;
};

}  // namespace eng
