#pragma once

#include <cstdint>
#include <string>

namespace eng {

// What actually makes sound. AudioSystem hands every voice a fresh id, decides
// when a voice ends (from the clip lengths it knows) and calls stop for it then,
// so a backend may free the voice on stop.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) = 0;
    virtual void stop(uint64_t voiceId) = 0;
    virtual void setVolume(uint64_t voiceId, float volume) = 0;
    // Called once a frame with the unscaled frame time.
    virtual void advance(double /*dt*/) {}
    // Holds every voice where it is (the application went to the background), or
    // lets them all go on. Voices started while paused wait too.
    virtual void setPaused(bool /*paused*/) {}
};

}  // namespace eng
