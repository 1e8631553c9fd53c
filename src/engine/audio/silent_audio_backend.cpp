/*
 * Keeps a list of voices sorted by id, with a running time for each. Because play inserts in
 * order, lookups can use a binary search; stop and setVolume ignore ids not in the list.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>

namespace eng {

SilentAudioBackend::Voice* SilentAudioBackend::find(uint64_t voiceId) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voiceId,
                               [](const Voice& v, uint64_t id) { return v.id < id; });
    return it != voices_.end() && it->id == voiceId ? &*it : nullptr;
}

void SilentAudioBackend::play(uint64_t voiceId, const std::string& clipName, bool loop, float volume) {
    Voice voice{voiceId, clipName, loop, volume, 0.0};
    // Playing an id already in the list replaces its voice and sets elapsed back to 0.
    if (Voice* v = find(voiceId)) {
        *v = std::move(voice);
        return;
    }
    // Ids usually come in rising order, so this is an append.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voiceId,
                               [](const Voice& v, uint64_t id) { return v.id < id; });
    voices_.insert(it, std::move(voice));
}

void SilentAudioBackend::stop(uint64_t voiceId) {
    // The pointer points into the vector, so subtracting data() gives the index to erase.
    if (Voice* v = find(voiceId)) voices_.erase(voices_.begin() + (v - voices_.data()));
}

void SilentAudioBackend::setVolume(uint64_t voiceId, float volume) {
    if (Voice* v = find(voiceId)) v->volume = volume;
}

void SilentAudioBackend::advance(double dt) {
    for (Voice& voice : voices_) voice.elapsed += dt;
}

}  // namespace eng
