/*
 * Keeps the list of playing voices and passes its changes on to the backend, which makes the sound
 * but does not decide when a voice ends. Starting a voice copies the clip length and the current
 * time into it; advance compares these with the clock, ends finished voices and hands on volume
 * changes of the owning sources. Ids count up from 1, so 0 can mean no voice.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace eng {

namespace {
constexpr double kEndSlack = 1e-9;  // sums of frame times land a hair short of the length

// std::clamp would let NaN through, so anything not finite becomes silence, even positive
// infinity.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentAudioBackend>()) {}

// The backend is a member, so it still exists while this body runs.
AudioSystem::~AudioSystem() { stopAll(); }

double AudioSystem::now() const { return engine_.time().realTime(); }

void AudioSystem::registerClip(const std::string& name, double length) {
    if (name.empty() || !std::isfinite(length) || length <= 0.0) {
        engine_.log().error("audio: clip '" + name + "' needs a name and a length above 0 (got " +
                            std::to_string(length) + "); ignored");
        return;
    }
    // Registering a name again replaces its length, but voices already playing keep the length
    // they copied at the start.
    clips_[name] = AudioClipInfo{name, length};
}

std::optional<double> AudioSystem::clipLength(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    return it->second.length;
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    for (const Voice& v : voices_) backend_->stop(v.id);
    backend_ = backend != nullptr ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // Paused before the voices are handed over, so that they wait too.
    if (paused_) backend_->setPaused(true);
    // startedAt is left alone: a voice 2 s into a 5 s clip begins again in the new backend but
    // still ends 3 s from now.
    for (const Voice& v : voices_) backend_->play(v.id, v.clip, v.loop, v.volume);
}

uint64_t AudioSystem::start(std::string_view clip, bool loop, float volume, float scale, ComponentRefBase owner,
                            const std::string* ownerName) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (reported_.insert(std::string(clip)).second) {
            const std::string who = ownerName != nullptr ? "'" + *ownerName + "'" : std::string("the game");
            engine_.log().error("audio: unknown clip '" + std::string(clip) + "' (played by " + who + ")");
        }
        return 0;
    }
    Voice v;
    v.id = nextVoice_++;
    v.clip = it->first;
    v.loop = loop;
    v.scale = clampVolume(scale);
    // The scale is clamped before the product: volume 0.5 with scale 2 gives 0.5, not 1. advance
    // repeats this formula, so it sees a difference only once the source's volume changes.
    v.volume = clampVolume(volume * v.scale);
    v.startedAt = now();
    v.length = it->second.length;
    v.owner = owner;
    backend_->play(v.id, v.clip, v.loop, v.volume);
    played_.push_back(PlayedSound{engine_.frameCount(), v.clip, v.id});
    ++started_;
    if (played_.size() > kPlayedLogSize) played_.pop_front();
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

uint64_t AudioSystem::play(std::string_view clip, bool loop, float volume) {
    return start(clip, loop, volume, 1.0f, {}, nullptr);
}

void AudioSystem::stop(uint64_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // Read before the erase, which invalidates the iterator.
    const uint64_t id = it->id;
    voices_.erase(it);
    backend_->stop(id);
}

bool AudioSystem::isPlaying(uint64_t voice) const {
    if (voice == 0) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void AudioSystem::setVolume(uint64_t voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id != voice) continue;
        v.volume = clampVolume(volume);
        backend_->setVolume(v.id, v.volume);
    }
}

std::vector<std::string> AudioSystem::playingClips() const {
    std::vector<std::string> clips;
    clips.reserve(voices_.size());
    for (const Voice& v : voices_) clips.push_back(v.clip);
    return clips;
}

void AudioSystem::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->setPaused(paused);
}

void AudioSystem::stopAll() {
    std::vector<Voice> stopping;
    // Empties the list before the backend is called.
    stopping.swap(voices_);
    for (const Voice& v : stopping) backend_->stop(v.id);
}

void AudioSystem::stopOwnedBy(uint64_t componentId) {
    std::vector<uint64_t> ids;
    // Ids are gathered first because stop erases from voices_, which would break this loop.
    // advance does the same.
    for (const Voice& v : voices_) {
        if (v.owner.componentId() == componentId) ids.push_back(v.id);
    }
    for (uint64_t id : ids) stop(id);
}

void AudioSystem::advance(double dt) {
    backend_->advance(dt);
    const double t = now();
    std::vector<uint64_t> finished;
    for (Voice& v : voices_) {
        // With a length of 1.0 and frame times that add up to 0.9999999999, the slack ends the
        // voice now instead of a frame later.
        if (!v.loop && t - v.startedAt + kEndSlack >= v.length) {
            finished.push_back(v.id);
            continue;
        }
        // Voices without an owner keep the volume last set; owned ones are brought back to their
        // source's volume here.
        if (v.owner.componentId() == 0) continue;
        const AudioSource* source = ComponentRef<AudioSource>(v.owner).get();
        if (source == nullptr) continue;
        const float wanted = clampVolume(source->volume * v.scale);
        if (wanted != v.volume) {
            v.volume = wanted;
            backend_->setVolume(v.id, wanted);
        }
    }
    for (uint64_t id : finished) stop(id);
}

}  // namespace eng
