#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_backend.h"

namespace eng {
class AudioSystem;
class Log;
}  // namespace eng

namespace frontend {

// Plays the engine's voices through SDL_mixer, one mixer channel each, from clips
// synthesised when the backend opens (the game's known clips) or on first play
// (any other registered name). Owns the audio device: closing happens when the
// engine drops the backend.
class MixerAudioBackend : public eng::AudioBackend {
public:
    // Opens the sound device; null, with one log line, when there is none.
    static std::unique_ptr<MixerAudioBackend> open(eng::AudioSystem& audio, eng::Log& log);
    ~MixerAudioBackend() override;

    void play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) override;
    void stop(uint64_t voiceId) override;
    void setVolume(uint64_t voiceId, float volume) override;

private:
    struct Clip {
        std::vector<Uint8> data;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioBackend(eng::AudioSystem& audio, eng::Log& log, int rate, Uint16 format, int channels);
    Mix_Chunk* chunk(const std::string& clipName);

    eng::AudioSystem& audio_;
    eng::Log& log_;
    int rate_;
    Uint16 format_;
    int channels_;
    std::map<std::string, Clip> clips_;
    std::map<uint64_t, int> channelOf_;  // voice -> mixer channel
    std::vector<uint64_t> voiceOn_;      // mixer channel -> the voice last started on it
};

}  // namespace frontend
