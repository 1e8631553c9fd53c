#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class ContentHash;
}

namespace frontend {

// Part of every kept clip's key: bump it when the synthesis below changes what a
// recipe's tones give.
inline constexpr uint64_t kSynthVersion = 1;

enum class Wave { Sine, Triangle, Square, Saw };

// One note of a synthesised clip. Times in seconds from the clip's start.
struct Tone {
    double start = 0.0;
    double length = 0.2;
    double frequency = 440.0;
    double endFrequency = 0.0;  // glides (exponentially) to this; 0 keeps the pitch
    double volume = 0.3;
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.0;     // exponential fall per second after the attack; 0 holds
    double release = 0.05;  // fade at the end of the note
    double vibrato = 0.0;   // depth, fraction of the frequency
    double vibratoRate = 5.0;
    double fmIndex = 0.0;  // phase modulation: bells at whole ratios, crunch at odd ones
    double fmRatio = 1.0;
};

// Adds tones into a mono buffer and hands it back peak-limited (-1..1).
class Synth {
public:
    Synth(int sampleRate, double seconds);

    void add(const Tone& tone);
    std::vector<float> finish(float peak = 0.9f) const;
    int sampleRate() const { return rate_; }
    double length() const { return static_cast<double>(count_) / rate_; }

private:
    int rate_;
    size_t count_;
    eng::ContentHash* record_;  // set while a SynthRecording lives on this thread
    std::vector<float> samples_;
};

// While one lives, every Synth made on this thread synthesises nothing: its rate,
// length, every tone and the peak go into `into` (a recipe's key, far cheaper than
// the sound), and finish() hands back an empty clip.
class SynthRecording {
public:
    explicit SynthRecording(eng::ContentHash& into);
    ~SynthRecording();
    SynthRecording(const SynthRecording&) = delete;
    SynthRecording& operator=(const SynthRecording&) = delete;

private:
    eng::ContentHash* before_;
};

}  // namespace frontend
