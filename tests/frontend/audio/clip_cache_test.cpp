// Synthesised clips kept between runs: keyed by a recording of their recipe's
// tones, read back only while the key matches.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/files/content_hash.h"
#include "engine/files/file_cache.h"
#include "engine/support/engine_fixture.h"
#include "frontend/art/sounds/clip_recipes.h"
#include "frontend/audio/mixer_audio_backend.h"
#include "frontend/audio/synth.h"
#include "frontend/sdl_session.h"
#include "support/temp_dir.h"

namespace {

using frontend::Synth;
using frontend::SynthRecording;
using frontend::Tone;

// The key of a little recipe: a note and, when asked, a second one.
uint64_t keyOf(const Tone& first, const Tone* second = nullptr, float peak = 0.9f, double seconds = 0.5) {
    eng::ContentHash hash;
    // While this object lives, synths on this thread feed their tones to the hash instead of
    // making samples.
    const SynthRecording recording(hash);
    Synth s(44100, seconds);
    s.add(first);
    if (second != nullptr) s.add(*second);
    EXPECT_TRUE(s.finish(peak).empty());  // nothing is synthesised while recording
    // Read after finish(), so that the peak is part of the key as well as the tones and the
    // length.
    return hash.value();
}

TEST(ClipKey, ChangesWithEveryToneAndTheClipItself) {
    const Tone note{.length = 0.2, .frequency = 440, .volume = 0.3};
    const uint64_t key = keyOf(note);
    // The same recipe must give the same key again, or no stored clip would ever be found.
    EXPECT_EQ(keyOf(note), key);
    Tone louder = note, square = note, later = note, wobbly = note;
    louder.volume = 0.31;
    square.wave = frontend::Wave::Square;
    later.start = 0.01;
    wobbly.vibrato = 0.002;
    // Each entry differs from the base recipe in one respect, down to a volume of 0.31 instead of
    // 0.3. The fifth adds the same note a second time, so repeated tones must count too.
    const uint64_t changed[] = {keyOf(louder),
                                keyOf(square),
                                keyOf(later),
                                keyOf(wobbly),
                                keyOf(note, &note),
                                keyOf(note, nullptr, 0.5f),
                                keyOf(note, nullptr, 0.9f, 0.6)};
    for (uint64_t k : changed) EXPECT_NE(k, key);
}

TEST(ClipKey, RecordingLeavesOtherThreadsAndLaterSynthsAlone) {
    const Tone note{.length = 0.2, .frequency = 440, .volume = 0.3};
    {
        eng::ContentHash hash;
        const SynthRecording recording(hash);
        std::vector<float> elsewhere;
        // Runs while this thread is recording. The join makes sure the samples are there before
        // their number is checked: 8000 a second for 0.1 seconds is 800.
        std::thread([&] {
            Synth s(8000, 0.1);
            s.add(note);
            elsewhere = s.finish();
        }).join();
        EXPECT_EQ(elsewhere.size(), 800u);
    }
    // The recording ended with the block above, so this synth makes real samples again.
    Synth after(8000, 0.1);
    after.add(note);
    const std::vector<float> samples = after.finish();
    ASSERT_EQ(samples.size(), 800u);
    // The right number of samples could still be silence, so the loudest one is checked as well.
    float loudest = 0.0f;
    for (float v : samples) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, 0.1f);
}

// The mixer over SDL's dummy sound driver, with its clips kept in a folder.
class MixerRun : public EngineTest {
protected:
    void SetUp() override {
        // Has to come before SDL_Init, because SDL reads its driver choice from the environment.
        frontend::prepareSdlEnvironment(true, true);
        ASSERT_EQ(SDL_Init(0), 0);
        for (const std::string& name : frontend::knownClipNames()) engine.audio().registerClip(name, 0.3);
    }
    void TearDown() override { SDL_Quit(); }

    // The backend is handed the cache's address, so the cache has to be declared before it and
    // outlive it.
    std::unique_ptr<frontend::MixerAudioBackend> open(eng::FileCache& cache) {
        return frontend::MixerAudioBackend::open(engine.audio(), log, &cache);
    }
    test_support::TempDir dir;
};

TEST_F(MixerRun, ASecondOpenReadsTheClipsTheFirstMadeAndRemakesDamagedOnes) {
    eng::FileCache cache(dir / "cache", log);
    const int clips = static_cast<int>(frontend::knownClipNames().size());
    {
        auto first = open(cache);
        ASSERT_TRUE(first) << SDL_GetError();
        // The folder starts empty, so every clip has to be made.
        EXPECT_EQ(first->synthesized(), clips);
        EXPECT_EQ(first->fromCache(), 0);
    }
    // The temporary stream closes at the end of this statement, so the damaged file is on disk
    // before the next open reads it.
    std::ofstream(cache.pathOf("sounds", "click"), std::ios::trunc) << "garbage";
    {
        auto second = open(cache);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->synthesized(), 1);
        EXPECT_EQ(second->fromCache(), clips - 1);
    }
    // Another length is another recipe.
    engine.audio().registerClip("win", 0.4);
    auto third = open(cache);
    ASSERT_TRUE(third);
    // Only the lengthened clip is made anew. The rest come from the cache, including click, which
    // shows that the second open stored a good copy over the damaged one.
    EXPECT_EQ(third->synthesized(), 1);
    EXPECT_EQ(third->fromCache(), clips - 1);
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
