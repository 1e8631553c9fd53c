/*
 * Starts and stops voices in the engine's AudioSystem for a component, remembering only the id of
 * the main voice. One-shots are not remembered, so disabling or detaching finds them by owner id.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace eng {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      playOnAwake(other.playOnAwake) {}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioSystem& audio = engine().audio();
    // The voice may have ended by itself since; stopping an id no longer in the list does nothing.
    if (voice_ != 0) audio.stop(voice_);
    // An unknown clip gives 0, which leaves the source without a voice.
    voice_ = audio.start(clip, loop, volume, 1.0f, refBase(), &object().name());
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    engine().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && engine().audio().isPlaying(voice_); }

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    engine().audio().start(clipName, false, volume, volumeScale, refBase(), &object().name());
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    engine().audio().stopOwnedBy(id());
    voice_ = 0;
}

void AudioSource::onDetach() {
    engine().audio().stopOwnedBy(id());
    voice_ = 0;
}

}  // namespace eng
