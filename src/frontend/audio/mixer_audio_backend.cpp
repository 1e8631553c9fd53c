/*
 * Feeds engine voices to SDL_mixer channels and prepares the sounds they need. open() starts the
 * device, reads back its real format and prepares the known clips; play() goes through the same
 * chunk() lookup, so a clip is made or loaded once and then reused. Two tables tie voices to
 * channels, one in each direction, and a voice owns its channel only while both agree. This
 * matters because a channel that finishes by itself is handed to a later voice without the first
 * one being told.
 */
#include "frontend/audio/mixer_audio_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/files/content_hash.h"
#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "frontend/art/sounds/clip_recipes.h"
#include "frontend/audio/synth.h"

namespace frontend {

namespace {

constexpr int kChannels = 32;
constexpr double kUnknownLength = 0.3;
constexpr const char* kCacheGroup = "sounds";

// What the recipe of `name` makes at this length and device format.
uint64_t clipKey(std::string_view name, double length, int rate, Uint16 format, int channels) {
    // The recipe runs with a recording in place, so its tones land in the hash and the returned
    // empty clip is dropped. The recording has to exist before synthesizeClip is called.
    eng::ContentHash hash(kSynthVersion);
    hash.i32(rate).i32(format).i32(channels).f64(length);
    const SynthRecording recording(hash);
    synthesizeClip(name, length, rate);
    return hash.value();
}

int mixVolume(float v) {
    // Written as a negated test so that NaN gives 0 as well. Above that, 0.5 becomes 64 of 128 and
    // 2.0 is held at 128. A negative number must not get through: Mix_Volume takes it as a
    // question and changes nothing.
    if (!(v > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(eng::AudioSystem& audio, eng::Log& log,
                                                           eng::FileCache* cache) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.error(std::string("frontend: no audio device (") + SDL_GetError() + "); the game stays silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.error(std::string("frontend: cannot open the audio device (") + Mix_GetError() +
                  "); the game stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on other values than those requested, and clips have to be in the
    // format it really uses.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    // From here on the backend's destructor closes the device, so no later step needs its own
    // cleanup.
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(audio, log, cache, rate, format, channels));
    for (const std::string& name : knownClipNames()) {
        if (audio.hasClip(name)) backend->chunk(name);
    }
    return backend;
}

MixerAudioBackend::MixerAudioBackend(eng::AudioSystem& audio, eng::Log& log, eng::FileCache* cache, int rate,
                                     Uint16 format, int channels)
    : audio_(audio),
      log_(log),
      cache_(cache),
      rate_(rate),
      format_(format),
      channels_(channels),
      voiceOn_(kChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before the chunks go. Mix_FreeChunk releases just the chunk header, as the
    // samples belong to each Clip's vector, which lives until the members are destroyed after this
    // body.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::synthesize(const std::string& name, double length, std::vector<Uint8>& out) {
    const std::vector<float> mono = synthesizeClip(name, length, rate_);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate_, format_, static_cast<Uint8>(channels_), rate_) < 0) {
        return false;
    }
    const int bytes = static_cast<int>(mono.size() * sizeof(float));
    // SDL converts in place and may need more room midway than at the end. 100 mono floats take
    // 400 bytes, and so do 100 stereo 16-bit frames, but stereo floats in between would take 800.
    // len_mult gives that growth.
    out.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(out.data(), mono.data(), static_cast<size_t>(bytes));
    cvt.len = bytes;
    cvt.buf = out.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // Trims the working room away, so the vector's size is exactly the sound's length in bytes.
    out.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
    return true;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& name) {
    // A hit may hold a null chunk, which marks a clip that failed earlier.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk;
    const double length = audio_.clipLength(name).value_or(kUnknownLength);
    // A clip that cannot be made stays silent and is not tried again.
    auto silent = [&](const char* what) -> Mix_Chunk* {
        log_.error("frontend: cannot " + std::string(what) + " sound '" + name + "': " + SDL_GetError());
        clips_.emplace(name, Clip{});
        return nullptr;
    };
    // One sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
    const uint32_t frameBytes = static_cast<uint32_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
    const bool cached = cache_ != nullptr && cache_->enabled() && frameBytes > 0;
    const uint64_t key = cached ? clipKey(name, length, rate_, format_, channels_) : 0;
    Clip clip;
    std::optional<eng::CachedEntry> entry;
    if (cached) entry = cache_->load(kCacheGroup, name, key);
    // An entry of another layout is passed over and the clip synthesised afresh. A usable one is a
    // single row whose items are whole frames.
    if (entry && entry->planes.size() == 1 && entry->planes[0].itemBytes == frameBytes &&
        entry->planes[0].height == 1) {
        clip.data.assign(entry->planes[0].data.begin(), entry->planes[0].data.end());
        ++fromCache_;
    } else {
        if (!synthesize(name, length, clip.data)) return silent("convert");
        ++synthesized_;
        const auto frames = static_cast<uint32_t>(clip.data.size() / std::max<uint32_t>(frameBytes, 1));
        // Stores whole frames only: 52920 bytes at 4 a frame are 13230 frames and multiply back
        // exactly, while a leftover byte would fail the test.
        if (cached && frames > 0 && frames * frameBytes == clip.data.size()) {
            const eng::CachePlane plane{frames, 1, frameBytes, clip.data};
            cache_->store(kCacheGroup, name, key, std::span(&plane, 1));
        }
    }
    entry.reset();
    // The chunk borrows these bytes without copying, so clip.data must not be resized or freed
    // while the chunk is in use.
    clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), static_cast<Uint32>(clip.data.size()));
    if (clip.chunk == nullptr) return silent("load");
    // The vector's buffer stays where it is when the Clip moves into the map.
    return clips_.emplace(name, std::move(clip)).first->second.chunk;
}

void MixerAudioBackend::play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) {
    Mix_Chunk* c = chunk(clipName);
    if (c == nullptr) return;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: this one is not heard
    // A channel keeps the volume of its previous voice, so it is set on each play.
    Mix_Volume(channel, mixVolume(volume));
    if (paused_) Mix_Pause(channel);  // a fresh play starts unpaused
    // The channel's former voice keeps its channelOf_ entry. If voice 7 ended on channel 3 and
    // voice 9 starts there, voiceOn_[3] becomes 9, and a later stop(7) finds the mismatch and
    // leaves 9 playing.
    voiceOn_[static_cast<size_t>(channel)] = voiceId;
    channelOf_[voiceId] = channel;
}

void MixerAudioBackend::stop(uint64_t voiceId) {
    auto it = channelOf_.find(voiceId);
    if (it == channelOf_.end()) return;
    // The channel may have finished and be playing someone else's voice by now.
    if (voiceOn_[static_cast<size_t>(it->second)] == voiceId) {
        Mix_HaltChannel(it->second);
        voiceOn_[static_cast<size_t>(it->second)] = 0;
    }
    channelOf_.erase(it);
}

void MixerAudioBackend::setPaused(bool paused) {
    // Remembered for play(), since Mix_Pause(-1) does not hold back clips started later.
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void MixerAudioBackend::setVolume(uint64_t voiceId, float volume) {
    auto it = channelOf_.find(voiceId);
    // A voice whose channel has been taken over must not change the new voice's volume.
    if (it != channelOf_.end() && voiceOn_[static_cast<size_t>(it->second)] == voiceId) {
        Mix_Volume(it->second, mixVolume(volume));
    }
}

}  // namespace frontend
