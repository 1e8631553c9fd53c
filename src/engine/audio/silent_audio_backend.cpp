#include "engine/audio/silent_audio_backend.h"

namespace eng {

void SilentAudioBackend::play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) {
    voices_[voiceId] = Voice{clipName, loop, volume, 0.0};
}

void SilentAudioBackend::setVolume(uint64_t voiceId, float volume) {
    auto it = voices_.find(voiceId);
    if (it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::advance(double dt) {
    for (auto& [id, voice] : voices_) voice.elapsed += dt;
}

}  // namespace eng
