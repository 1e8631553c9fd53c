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
class FileCache;
class Log;
}  // namespace eng

namespace frontend {

// Plays the engine's voices through SDL_mixer, one mixer channel each, from clips
// synthesised when the backend opens (the game's known clips) or on first play
// (any other registered name). Owns the audio device: closing happens when the
// engine drops the backend.
//
// With a file cache, each clip is kept there in the device's format, keyed by a
// recording of its recipe's tones with the clip length and the device format, and
// read back instead of synthesised while the key matches.
class MixerAudioBackend : public eng::AudioBackend {
public:
    // Opens the sound device; null, with one log line, when there is none.
    static std::unique_ptr<MixerAudioBackend> open(eng::AudioSystem& audio, eng::Log& log,
                                                   eng::FileCache* cache = nullptr);
    ~MixerAudioBackend() override;

    void play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) override;
    void stop(uint64_t voiceId) override;
    void setVolume(uint64_t voiceId, float volume) override;
    // Pauses every mixer channel where it is (Mix_Pause), or resumes them all.
    void setPaused(bool paused) override;
    bool paused() const { return paused_; }

    // Clips synthesised and clips read from the cache so far.
    int synthesized() const { return synthesized_; }
    int fromCache() const { return fromCache_; }

private:
    struct Clip {
        std::vector<Uint8> data;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioBackend(eng::AudioSystem& audio, eng::Log& log, eng::FileCache* cache, int rate, Uint16 format,
                      int channels);
    Mix_Chunk* chunk(const std::string& clipName);
    // The clip in the device's format; false (logged) when it cannot be converted.
    bool synthesize(const std::string& name, double length, std::vector<Uint8>& out);

    eng::AudioSystem& audio_;
    eng::Log& log_;
    eng::FileCache* cache_;
    int rate_;
    Uint16 format_;
    int channels_;
    std::map<std::string, Clip> clips_;
    std::map<uint64_t, int> channelOf_;  // voice -> mixer channel
    std::vector<uint64_t> voiceOn_;      // mixer channel -> the voice last started on it
    int synthesized_ = 0;
    int fromCache_ = 0;
    bool paused_ = false;
};

}  // namespace frontend
