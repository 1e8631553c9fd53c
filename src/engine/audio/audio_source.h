#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {

// Plays clips registered with AudioSystem from an object. Switching the source
// off, deactivating its object or removing it stops everything it started.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;       // 0..1; changes reach a playing voice the same frame
    bool playOnAwake = false;  // plays whenever the source becomes active and enabled

    AudioSource() = default;
    explicit AudioSource(std::string clipName, bool looping = false, bool autoPlay = false)
        : clip(std::move(clipName)), loop(looping), playOnAwake(autoPlay) {}
    // A copy starts silent: voices belong to the source that started them.
    AudioSource(const AudioSource& other);

    // Starts the clip from its beginning, stopping it first if it plays. Does
    // nothing while the source is inactive or switched off.
    void play();
    void stop();
    // True from play() until the clip length has passed (always, for a loop),
    // or until stop(). One-shots do not count.
    bool isPlaying() const;
    // An extra non-looping voice at volume * volumeScale that play/stop leave alone.
    void playOneShot(std::string_view clipName, float volumeScale = 1.0f);

    void onEnable() override;
    void onDisable() override;

protected:
    void onDetach() override;

private:
    uint64_t voice_ = 0;
};

}  // namespace eng
