#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object_ref.h"

namespace eng {

class Engine;
class AudioSource;

struct AudioClipInfo {
    std::string name;
    double length = 0.0;  // seconds
};

// One sound started, for tests and scripts that check what was heard.
struct PlayedSound {
    uint64_t frame = 0;
    std::string clip;
    uint64_t voice = 0;
};

// Knows every clip and its length, runs the voices playing them over a backend
// (silent by default) and ends each non-looping voice once its clip length has
// passed on the engine's unscaled clock.
class AudioSystem {
public:
    static constexpr size_t kPlayedLogSize = 64;

    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // Ends finished voices and keeps voice volumes in step with their sources.
    void advance(double dt);

    // A length that is not a positive number is logged and the clip ignored.
    void registerClip(const std::string& name, double length);
    std::optional<double> clipLength(std::string_view name) const;
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

    // Voices already playing move over to the new backend (from their start).
    // Null puts the silent backend back.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // A voice owned by nobody (interface clicks and the like). Returns its id,
    // or 0 for an unknown clip (logged once per name).
    uint64_t play(std::string_view clip, bool loop = false, float volume = 1.0f);
    void stop(uint64_t voice);
    bool isPlaying(uint64_t voice) const;
    void setVolume(uint64_t voice, float volume);
    void stopAll();
    size_t activeVoiceCount() const { return voices_.size(); }
    // The clips of the voices playing, in the order they started.
    std::vector<std::string> playingClips() const;

    // Holds every voice, music included, where it is until resumed (the engine's
    // application pause); a backend set meanwhile is paused too. Voices keep their
    // ends on the unscaled clock, which stands still while the engine is paused.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // The last kPlayedLogSize sounds started, oldest first.
    std::vector<PlayedSound> recentlyPlayed() const { return {played_.begin(), played_.end()}; }
    void clearRecentlyPlayed() { played_.clear(); }
    // Every sound started since the system was made, kept or not (clearing the log
    // leaves it), so a reader can tell how many it has not seen since it last looked.
    uint64_t startedCount() const { return started_; }

private:
    friend class AudioSource;

    struct Voice {
        uint64_t id = 0;
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        float scale = 1.0f;  // times the owner's volume
        double startedAt = 0.0;
        double length = 0.0;
        ComponentRefBase owner;
    };

    // ownerName names the playing object in the unknown-clip line; null for the game itself.
    uint64_t start(std::string_view clip, bool loop, float volume, float scale, ComponentRefBase owner,
                   const std::string* ownerName);
    void stopOwnedBy(uint64_t componentId);
    double now() const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, AudioClipInfo, std::less<>> clips_;
    std::vector<Voice> voices_;
    std::deque<PlayedSound> played_;
    uint64_t started_ = 0;
    std::set<std::string, std::less<>> reported_;
    uint64_t nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace eng
