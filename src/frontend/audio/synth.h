#pragma once

#include <vector>

namespace frontend {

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
    double length() const { return static_cast<double>(samples_.size()) / rate_; }

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace frontend
