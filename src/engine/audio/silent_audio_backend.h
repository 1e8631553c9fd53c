#pragma once

#include <map>

#include "engine/audio/audio_backend.h"

namespace eng {

// Makes no sound: keeps the voices it was asked to play and how long each has
// run. The default backend, used by headless runs and tests.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        double elapsed = 0.0;
    };

    void play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) override;
    void stop(uint64_t voiceId) override { voices_.erase(voiceId); }
    void setVolume(uint64_t voiceId, float volume) override;
    void advance(double dt) override;

    const std::map<uint64_t, Voice>& voices() const { return voices_; }

private:
    std::map<uint64_t, Voice> voices_;
};

}  // namespace eng
