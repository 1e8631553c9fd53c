/*
 * Renders tones into a mono buffer, or writes their parameters into a hash when a recording is
 * active on the thread. Each Synth picks its mode once, at construction, from the thread-local
 * pointer, and add() and finish() follow it. A recipe therefore runs the same calls either way,
 * and its hash changes with its rate, sample count, tones or peak.
 */
#include "frontend/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/files/content_hash.h"

namespace frontend {

namespace {

thread_local eng::ContentHash* tRecording = nullptr;

// Every field of a tone goes into the key: a new field must be added here too.
static_assert(sizeof(Tone) == 13 * sizeof(double), "record every field of Tone");
// 12 doubles and the Wave padded to 8 bytes make the 13 * 8 = 104 bytes asserted above.
void recordTone(eng::ContentHash& h, const Tone& t) {
    h.f64(t.start).f64(t.length).f64(t.frequency).f64(t.endFrequency).f64(t.volume);
    h.i32(static_cast<int32_t>(t.wave));
    h.f64(t.attack).f64(t.decay).f64(t.release).f64(t.vibrato).f64(t.vibratoRate).f64(t.fmIndex).f64(t.fmRatio);
}

constexpr double kTwoPi = 6.283185307179586;

// Band-limited shapes from a few harmonics, so high notes do not alias into hiss.
double shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle:
            // Odd harmonics fall with the square of their number and alternate in sign. At a
            // quarter turn the sum is 1.151, scaled to about 0.93.
            return (8.0 / 9.8696) * (std::sin(phase) - std::sin(3 * phase) / 9.0 + std::sin(5 * phase) / 25.0);
        case Wave::Square:
            return 0.9 * (std::sin(phase) + std::sin(3 * phase) / 3.0 + std::sin(5 * phase) / 5.0 +
                          std::sin(7 * phase) / 7.0);
        case Wave::Saw:
            return 0.6 * (std::sin(phase) + std::sin(2 * phase) / 2.0 + std::sin(3 * phase) / 3.0 +
                          std::sin(4 * phase) / 4.0 + std::sin(5 * phase) / 5.0);
    }
    return 0.0;
}

}  // namespace

// The previous pointer is saved before it is replaced, so recordings can nest if they end in
// reverse order.
SynthRecording::SynthRecording(eng::ContentHash& into) : before_(tRecording) { tRecording = &into; }

SynthRecording::~SynthRecording() { tRecording = before_; }

// samples_ is sized from count_ and record_, so those members must stay declared before it. A
// length of 0 or less still gives one sample, and a rate of 4000 is raised to 8000.
Synth::Synth(int sampleRate, double seconds)
    : rate_(std::max(sampleRate, 8000)),
      count_(static_cast<size_t>(std::max(1.0, std::ceil(std::max(seconds, 0.0) * rate_)))),
      record_(tRecording),
      samples_(record_ != nullptr ? 0 : count_, 0.0f) {
    if (record_ != nullptr) record_->i32(rate_).u64(count_);
}

void Synth::add(const Tone& t) {
    if (record_ != nullptr) {
        // The leading 1 marks a tone and the 2 in finish() marks the end, which keeps the two
        // kinds of record apart.
        record_->i32(1);
        recordTone(*record_, t);
        return;
    }
    const double dt = 1.0 / rate_;
    const auto first = static_cast<size_t>(std::max(0.0, t.start) * rate_);
    if (first >= samples_.size()) return;
    // A note running past the clip's end is cut there, with its release moved in
    // so the clip still ends in silence.
    const double length = std::min(t.length, static_cast<double>(samples_.size() - first) / rate_);
    const auto count = static_cast<size_t>(std::max(0.0, length) * rate_);
    // Needs a positive start frequency when gliding. From 440 to 880 this is ln 2, so halfway the
    // factor is 1.414 and the pitch 622 Hz.
    const double glide = t.endFrequency > 0.0 ? std::log(t.endFrequency / t.frequency) : 0.0;
    double phase = 0.0, modPhase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double time = static_cast<double>(i) * dt;
        // Measured on the full length, so a note cut by the clip's end keeps its glide speed.
        const double along = t.length > 0.0 ? time / t.length : 0.0;
        double f = t.frequency * std::exp(glide * along);
        if (t.vibrato > 0.0) f *= 1.0 + t.vibrato * std::sin(kTwoPi * t.vibratoRate * time);
        double env = t.attack > 0.0 ? std::min(1.0, time / t.attack) : 1.0;
        if (t.decay > 0.0 && time > t.attack) env *= std::exp(-t.decay * (time - t.attack));
        const double left = length - time;
        if (t.release > 0.0 && left < t.release) env *= std::max(0.0, left / t.release);
        // The envelope scales the modulation too, so the timbre softens as the note fades.
        const double mod = t.fmIndex > 0.0 ? t.fmIndex * env * std::sin(modPhase) : 0.0;
        samples_[first + i] += static_cast<float>(t.volume * env * shape(t.wave, phase + mod));
        // Phase is summed step by step, because computing it from f * time would jump when the
        // pitch moves. Wrapping at a full turn does not alter the harmonics, which are whole
        // multiples.
        phase = std::fmod(phase + kTwoPi * f * dt, kTwoPi);
        modPhase = std::fmod(modPhase + kTwoPi * f * t.fmRatio * dt, kTwoPi);
    }
}

std::vector<float> Synth::finish(float peak) const {
    if (record_ != nullptr) {
        record_->i32(2).f32(peak);
        return {};
    }
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    std::vector<float> out = samples_;
    // Scales down only: a loudest sample of 1.8 with peak 0.9 halves everything, and a quieter
    // clip is left alone.
    if (loudest > peak) {
        for (float& s : out) s *= peak / loudest;
    }
    return out;
}

}  // namespace frontend
