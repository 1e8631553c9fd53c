/*
 * Turns a clip name and a length into samples by running a small recipe against a Synth. A recipe
 * does nothing but add tones, placed by start and length in seconds, so a sound is whatever those
 * tones make where they overlap. One name table, built on first use, serves both public functions:
 * knownClipNames lists its keys and synthesizeClip looks a recipe up in it. synthesizeClip must
 * settle the length first, because the Synth and the recipe both depend on it, and calls finish
 * only after the recipe has added its tones.
 */
#include "frontend/art/sounds/clip_recipes.h"

#include <cmath>
#include <functional>
#include <map>

#include "frontend/audio/synth.h"

namespace frontend {

namespace {

// Equal temperament: 12 steps double the frequency and 69 is 440 Hz, so note(81) gives 880 and
// note(60) about 261.6.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

using Recipe = std::function<void(Synth&, double length)>;

// The length is ignored, so a click lasts 0.06 s however long the clip is.
void click(Synth& s, double) {
    s.add({.length = 0.06, .frequency = 1400, .endFrequency = 900, .volume = 0.45, .attack = 0.001, .decay = 40});
    s.add({.length = 0.04, .frequency = 2800, .volume = 0.12, .attack = 0.001, .decay = 60});
}

// A bright major arpeggio landing on a held chord.
void win(Synth& s, double length) {
    const int arp[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.11 s apart but last 0.3 s, so they ring into each other; the last runs
        // from 0.33 to 0.63 s, across the chord's entry at 0.46 s.
        s.add({.start = 0.11 * i,
               .length = 0.3,
               .frequency = note(arp[i]),
               .volume = 0.28,
               .wave = Wave::Triangle,
               .decay = 4});
    }
    for (int m : {72, 76, 79, 84}) {
        // The chord takes whatever time is left after the arpeggio: 1.54 s in a 2 s clip. Start
        // and length share the 0.46, so change both together to keep the end on the clip's end.
        s.add({.start = 0.46,
               .length = length - 0.46,
               .frequency = note(m),
               .volume = 0.16,
               .wave = Wave::Triangle,
               .attack = 0.02,
               .decay = 1.6,
               .release = 0.3,
               .vibrato = 0.004});
    }
    s.add({.start = 0.46,
           .length = 0.8,
           .frequency = note(96),
           .volume = 0.06,
           .decay = 5,
           .fmIndex = 1.5,
           .fmRatio = 3});
}

// A sad falling tone over a minor second.
void lose(Synth& s, double length) {
    // Both voices slide down 12 semitones, a full octave, and so stay four semitones apart all the
    // way.
    s.add({.length = length * 0.9,
           .frequency = note(67),
           .endFrequency = note(55),
           .volume = 0.32,
           .wave = Wave::Triangle,
           .attack = 0.02,
           .decay = 0.8,
           .release = 0.3,
           .vibrato = 0.01,
           .vibratoRate = 4});
    s.add({.start = 0.05,
           .length = length * 0.85,
           .frequency = note(63),
           .endFrequency = note(51),
           .volume = 0.18,
           .wave = Wave::Sine,
           .attack = 0.05,
           .decay = 0.8,
           .release = 0.3});
}

// A quick sparkle rising up a chord.
void merge(Synth& s, double) {
    const int up[] = {76, 80, 83, 88};
    for (int i = 0; i < 4; ++i) {
        // The last sparkle ends at 0.18 + 0.25 = 0.43 s, just inside the 0.45 s slide below that
        // ties them together.
        s.add({.start = 0.06 * i,
               .length = 0.25,
               .frequency = note(up[i]),
               .volume = 0.22,
               .decay = 9,
               .fmIndex = 1.2,
               .fmRatio = 2});
    }
    s.add({.length = 0.45,
           .frequency = note(64),
           .endFrequency = note(76),
           .volume = 0.15,
           .wave = Wave::Triangle,
           .decay = 5});
}

// Soft footsteps.
void run(Synth& s, double length) {
    // The 0.1 s margin is longer than a 0.08 s step, so no footstep is cut off by the clip's end.
    // A 0.5 s clip gets steps at 0, 0.14 and 0.28; one at 0.42 would fail the test. A clip of 0.1
    // s or less gets none.
    for (double t = 0.0; t + 0.1 < length; t += 0.14) {
        s.add({.start = t,
               .length = 0.08,
               .frequency = 140,
               .endFrequency = 80,
               .volume = 0.35,
               .attack = 0.002,
               .decay = 35,
               .fmIndex = 2.5,
               .fmRatio = 1.41});
    }
}

void die(Synth& s, double length) {
    // From 64 down to 40 is 24 semitones, two octaves, so the pitch ends at a quarter of where it
    // began.
    s.add({.length = length,
           .frequency = note(64),
           .endFrequency = note(40),
           .volume = 0.3,
           .wave = Wave::Square,
           .attack = 0.005,
           .decay = 3,
           .release = 0.1,
           .vibrato = 0.03,
           .vibratoRate = 11});
}

// A sword swoosh: a noisy sweep from high to low.
void nearAttack(Synth& s, double length) {
    // A modulator ratio that is not a whole number puts the FM partials off the harmonic series,
    // which is what makes a plain tone sound noisy here. Rounding 2.37 to 2 would turn the swoosh
    // into a pitched note.
    s.add({.length = length,
           .frequency = 900,
           .endFrequency = 180,
           .volume = 0.28,
           .attack = 0.03,
           .decay = 8,
           .fmIndex = 6,
           .fmRatio = 2.37});
}

// A bow twang: a plucked string dropping a little.
void farAttack(Synth& s, double length) {
    s.add({.length = length,
           .frequency = 330,
           .endFrequency = 290,
           .volume = 0.35,
           .wave = Wave::Triangle,
           .attack = 0.002,
           .decay = 12,
           .fmIndex = 1.5,
           .fmRatio = 2});
    s.add({.length = 0.05,
           .frequency = 2200,
           .volume = 0.08,
           .attack = 0.001,
           .decay = 70,
           .fmIndex = 4,
           .fmRatio = 1.7});
}

void hit(Synth& s, double length) {
    s.add({.length = length,
           .frequency = 180,
           .endFrequency = 60,
           .volume = 0.5,
           .attack = 0.001,
           .decay = 18,
           .fmIndex = 5,
           .fmRatio = 1.73});
}

void gun(Synth& s, double length) {
    s.add({.length = length,
           .frequency = 260,
           .endFrequency = 90,
           .volume = 0.5,
           .attack = 0.001,
           .decay = 28,
           .fmIndex = 12,
           .fmRatio = 3.71});
}

// Robot: square bleeps stepping around.
void robot(Synth& s, double length) {
    const int steps[] = {60, 67, 63, 70, 58, 65};
    // The six bleeps share the clip equally and each sounds for 80% of its slot, leaving a gap
    // that separates them. At 1.2 s a slot is 0.2 s: 0.16 s of tone, then 0.04 s of silence.
    const double each = length / 6.0;
    for (int i = 0; i < 6; ++i) {
        s.add({.start = each * i,
               .length = each * 0.8,
               .frequency = note(steps[i]),
               .volume = 0.2,
               .wave = Wave::Square,
               .attack = 0.004,
               .release = 0.03,
               .vibrato = 0.02,
               .vibratoRate = 30});
    }
}

// A plane passing over: an engine drone that swells and drops in pitch.
void maybay(Synth& s, double length) {
    // Attack and release are fractions of the length, so the swell keeps its shape in a clip of
    // any duration; together they take 90% of it. Keep their sum at or below 1 so that the rise is
    // over before the fall begins.
    s.add({.length = length,
           .frequency = 110,
           .endFrequency = 85,
           .volume = 0.35,
           .wave = Wave::Saw,
           .attack = length * 0.4,
           .release = length * 0.5,
           .vibrato = 0.015,
           .vibratoRate = 18});
    // This voice starts 1 Hz above the exact octave of the drone (221 against 220) and ends right
    // on it (170 against 85), so the two beat slowly against each other at first.
    s.add({.length = length,
           .frequency = 221,
           .endFrequency = 170,
           .volume = 0.12,
           .wave = Wave::Square,
           .attack = length * 0.4,
           .release = length * 0.5,
           .vibrato = 0.02,
           .vibratoRate = 23});
}

// Freezing: a shimmer of high bell tones.
void dongbang(Synth& s, double length) {
    const int bells[] = {88, 95, 91, 100, 93};
    for (int i = 0; i < 5; ++i) {
        // Each bell enters 0.07 s later and is shortened by the same amount, so all five end
        // together with the clip. In a 1 s clip the last one starts at 0.28 and lasts 0.72 s.
        s.add({.start = 0.07 * i,
               .length = length - 0.07 * i,
               .frequency = note(bells[i]),
               .volume = 0.14,
               .attack = 0.002,
               .decay = 6,
               .fmIndex = 2,
               .fmRatio = 3.5});
    }
}

// A prize wheel: clicks that slow down, then a chime.
void spin(Synth& s, double length) {
    double t = 0.0, gap = 0.05;
    // Ticks stop 0.45 s before the end. With 0.03 s per tick, the last is over before the chime
    // enters at 0.4 s from the end.
    while (t < length - 0.45) {
        s.add({.start = t, .length = 0.03, .frequency = 2000, .volume = 0.22, .attack = 0.001, .decay = 90});
        t += gap;
        // Each gap is 9% longer than the one before: ticks fall at 0, 0.05, 0.1045 and about 0.164
        // s. The factor must stay above 1 for the wheel to slow down.
        gap *= 1.09;
    }
    for (int m : {79, 84}) {
        s.add({.start = length - 0.4,
               .length = 0.4,
               .frequency = note(m),
               .volume = 0.2,
               .decay = 5,
               .fmIndex = 1,
               .fmRatio = 2});
    }
}

// A calm 16-bar loop in C: I - V - vi - IV, bass, soft pad and a plucked melody.
// Every note ends inside the loop so it repeats without a click.
void music(Synth& s, double length) {
    // Four chords of eight beats fill the clip exactly, so the tempo follows the length: 32 s
    // gives one beat per second. Adding a chord means changing this 32 as well as the tables and
    // the loop.
    const double beat = length / 32.0;
    const int roots[] = {48, 43, 45, 41};  // C, G, A, F
    // The chords are inverted to keep the pad smooth: from one row to the next, no voice moves
    // more than three semitones.
    const int chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
    const int melody[4][8] = {{72, 76, 79, 76, 74, 72, 74, 76},
                              {74, 71, 67, 71, 74, 79, 77, 74},
                              {72, 69, 76, 72, 69, 72, 74, 76},
                              {77, 76, 72, 69, 72, 74, 72, 71}};
    for (int c = 0; c < 4; ++c) {
        const double at = c * 8 * beat;
        for (int b = 0; b < 8; b += 2) {
            // Bass notes fall on every second beat and last 1.8 beats, so the fourth ends at beat
            // 7.8, before the chord changes.
            s.add({.start = at + b * beat,
                   .length = beat * 1.8,
                   .frequency = note(roots[c]),
                   .volume = 0.2,
                   .wave = Wave::Triangle,
                   .attack = 0.01,
                   .decay = 1.5,
                   .release = 0.1});
        }
        for (int m : chords[c]) {
            s.add({.start = at,
                   .length = 8 * beat - 0.05,
                   .frequency = note(m),
                   .volume = 0.05,
                   .attack = 0.4,
                   .release = 0.8,
                   .vibrato = 0.003,
                   .vibratoRate = 4});
        }
        for (int n = 0; n < 8; ++n) {
            s.add({.start = at + n * beat,
                   .length = beat * 0.95,
                   .frequency = note(melody[c][n]),
                   .volume = 0.11,
                   .wave = Wave::Triangle,
                   .attack = 0.005,
                   .decay = 4,
                   .release = 0.05});
        }
    }
}

// Unit voices: each level a step up (whole tones), melee round and low, ranged bright.
void levelVoice(Synth& s, double length, int level, bool ranged) {
    // Melee level 3 is 55 + 6 = 61. Ranged voices sit an octave above melee ones, so ranged level
    // 0 has the same pitch as melee level 6.
    const double f = note((ranged ? 67 : 55) + 2 * level);
    s.add({.length = length,
           .frequency = f,
           .volume = 0.3,
           .wave = ranged ? Wave::Sine : Wave::Triangle,
           .attack = 0.004,
           .decay = 7,
           .fmIndex = ranged ? 1.8 : 0.6,
           .fmRatio = ranged ? 3.0 : 2.0});
    // A factor of 1.5 is a fifth above the main note. The later start is taken off the length, so
    // both tones end together.
    s.add({.start = 0.05, .length = length - 0.05, .frequency = f * 1.5, .volume = 0.12, .attack = 0.004, .decay = 9});
}

void blip(Synth& s, double length) {
    s.add({.length = std::min(length, 0.3), .frequency = 660, .volume = 0.25, .attack = 0.004, .decay = 10});
}

// The transparent comparator std::less<> lets synthesizeClip search with a string_view without
// building a std::string.
const std::map<std::string, Recipe, std::less<>>& recipes() {
    static const std::map<std::string, Recipe, std::less<>> table = [] {
        std::map<std::string, Recipe, std::less<>> t = {
            {"click", click},
            {"win", win},
            {"lose", lose},
            {"merge", merge},
            {"run", run},
            {"die", die},
            {"hit", hit},
            {"gun", gun},
            {"near_attack", nearAttack},
            {"far_attack", farAttack},
            {"robot", robot},
            {"maybay", maybay},
            {"dongbang", dongbang},
            {"spin", spin},
            {"music", music},
        };
        for (int i = 0; i < 10; ++i) {
            // The level is captured by value because these lambdas outlive the loop variable.
            // Levels 0 to 9 exist, so a name such as near_10 falls through to the blip.
            t["near_" + std::to_string(i)] = [i](Synth& s, double l) { levelVoice(s, l, i, false); };
            t["far_" + std::to_string(i)] = [i](Synth& s, double l) { levelVoice(s, l, i, true); };
        }
        return t;
    }();
    return table;
}

}  // namespace

// Names come out in the map's sorted order, not the order they are written in the table. The
// fallback blip has no name and is not listed.
const std::vector<std::string>& knownClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, recipe] : recipes()) n.push_back(name);
        return n;
    }();
    return names;
}

std::vector<float> synthesizeClip(std::string_view name, double length, int sampleRate) {
    // Written as a negated test so that NaN is caught along with zero and negative lengths.
    if (!(length > 0.0)) length = 0.3;
    Synth s(sampleRate, length);
    const auto& table = recipes();
    const auto it = table.find(name);
    (it != table.end() ? it->second : Recipe(blip))(s, length);
    return s.finish(name == "music" ? 0.55f : 0.9f);
}

}  // namespace frontend
