/*
 * Runs a real engine without a device and checks which sounds play, when they end and what the
 * audio backend is told. Tests that look at the backend's calls first run record(), which swaps in
 * a backend that appends to a list. They then start sounds, step frames, and compare that list,
 * isPlaying() and the system's log of played sounds. Clip lengths turn into frame counts, 0.5 s
 * being 30 frames, so an end can be pinned to one exact frame. One test drives the silent backend
 * by hand instead, with no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace {

// One flat record serves all the calls, so fields a call has no value for hold fillers: voice 0
// for pause and resume, an empty clip and volume 0 for anything but the calls that carry them.
struct BackendCall {
    std::string what;  // "play", "stop", "volume", "pause" or "resume"
    uint64_t voice;
    std::string clip;
    float volume;
};

// Writes every call into a list the test owns.
class RecordingBackend : public eng::AudioBackend {
public:
    // Holds a reference, not a copy, because the engine takes ownership of the backend and the
    // test still needs to read the list. The list must therefore outlive the backend.
    explicit RecordingBackend(std::vector<BackendCall>& calls) : calls_(calls) {}
    void play(uint64_t voice, const std::string& clip, bool /*loop*/, float volume) override {
        calls_.push_back({"play", voice, clip, volume});
    }
    void stop(uint64_t voice) override { calls_.push_back({"stop", voice, "", 0.0f}); }
    void setVolume(uint64_t voice, float volume) override { calls_.push_back({"volume", voice, "", volume}); }
    void setPaused(bool paused) override { calls_.push_back({paused ? "pause" : "resume", 0, "", 0.0f}); }

private:
    std::vector<BackendCall>& calls_;
};

class AudioTest : public ::testing::Test {
protected:
    // The log is silenced and capturing before the engine exists, so messages from its
    // construction are captured too. The two clips are 30 and 120 frames long, and the frame
    // counts in the tests rest on that.
    AudioTest() {
        log.setEchoToStderr(false);
        log.startCapture();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{}, log);
        engine->audio().registerClip("Shot", 0.5);
        engine->audio().registerClip("Music", 2.0);
    }

    // Call this before starting sounds. A backend set while voices are active is sent a play for
    // them, as the pause test shows, and those extra entries would shift the indices the tests
    // read.
    void record() { engine->audio().setBackend(std::make_unique<RecordingBackend>(calls)); }

    // Counts matches for one voice, so a test can tell a stop sent once from one sent twice or
    // sent to the wrong voice.
    size_t callsTo(std::string_view what, uint64_t voice) const {
        size_t n = 0;
        for (const BackendCall& c : calls) n += c.what == what && c.voice == voice ? 1 : 0;
        return n;
    }

    // The returned reference stays usable after the local ref goes, since the object lives on in
    // the engine, but not once the source or its object is destroyed. The name "Speaker" turns up
    // in the error text the unknown clip test expects.
    eng::AudioSource& makeSource(const std::string& clip, bool loop = false) {
        eng::ObjectRef obj = engine->createObject("Speaker");
        return obj->addComponent<eng::AudioSource>(clip, loop);
    }

    // Declared before the engine, which is built with it, so it is destroyed after the engine.
    eng::Log log;
    std::vector<BackendCall> calls;  // outlive the engine, whose teardown stops voices
    // For tests that set a second backend: its calls stay apart from those sent to the first.
    std::vector<BackendCall> laterCalls;
    std::unique_ptr<eng::Engine> engine;
};

// --- playing time ----------------------------------------------------------------

struct LengthCase {
    const char* label;
    double length;
    bool loop;
};

class AudioPlayingTime : public AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioPlayingTime, IsPlayingUntilTheClipLengthHasPassedUnlessLooping) {
    const LengthCase& c = GetParam();
    engine->audio().registerClip("Clip", c.length);
    auto& source = makeSource("Clip", c.loop);
    // Works only while the default backend is in place. The reference cast throws if another one
    // was set, which fails the test at once.
    const auto& silent = dynamic_cast<const eng::SilentAudioBackend&>(engine->audio().backend());
    const double dt = engine->config().fixedFrameTime;
    // The first frame at whose end the whole length has passed: 0.51 s is 30.6 frames, so 31, and
    // 0.004 s is 0.24, so 1. The small subtraction keeps rounding from pushing an exact 30 up to
    // 31.
    const int frames = static_cast<int>(std::ceil(c.length / dt - 1e-6));

    source.play();
    // One frame short of the end. For the 0.004 s clip this runs no frames, so the check comes
    // straight after play().
    engine->runFrames(frames - 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(silent.voices().size(), 1u);
    engine->runFrame();
    EXPECT_EQ(source.isPlaying(), c.loop);
    // Long enough for a loop to pass its end three more times, and for an ended clip to show it
    // does not start again.
    engine->runFrames(3 * frames);
    EXPECT_EQ(source.isPlaying(), c.loop);
    EXPECT_EQ(silent.voices().size(), c.loop ? 1u : 0u);

    const auto played = engine->audio().recentlyPlayed();
    // A loop coming round is not a new start, so the looping case logs one entry as well.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "Clip");
    EXPECT_EQ(played[0].frame, 0u);
}

INSTANTIATE_TEST_SUITE_P(AudioClips, AudioPlayingTime,
                         ::testing::Values(LengthCase{"HalfSecond", 0.5, false}, LengthCase{"Third", 1.0 / 3.0, false},
                                           LengthCase{"BetweenFrames", 0.51, false},
                                           LengthCase{"ShorterThanAFrame", 0.004, false},
                                           LengthCase{"Loop", 0.5, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The silent backend keeps its voices by id, whatever order they come and go in.
TEST(SilentAudioBackend, KeepsVoicesByIdThroughPlaysStopsAndReplays) {
    eng::SilentAudioBackend silent;
    silent.play(5, "run", true, 0.6f);
    silent.play(2, "hit", false, 1.0f);
    silent.play(9, "die", false, 0.5f);
    silent.advance(0.25);
    silent.stop(5);
    silent.stop(7);  // never played: nothing happens
    silent.setVolume(9, 0.1f);
    silent.setVolume(5, 0.9f);  // stopped: nothing happens
    silent.play(2, "shot", false, 0.3f);  // the same id again starts it over
    silent.advance(0.5);
    struct Expected {
        uint64_t id;
        const char* clip;
        float volume;
        double elapsed;
    };
    // Sorted by id, not by start order. Voice 2 restarted after the first 0.25 s, so it has only
    // the later 0.5, while voice 9 has both, 0.75. Neither is dropped with time, as this backend
    // is given no clip lengths.
    const Expected expected[] = {{2, "shot", 0.3f, 0.5}, {9, "die", 0.1f, 0.75}};
    ASSERT_EQ(silent.voices().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const eng::SilentAudioBackend::Voice& v = silent.voices()[i];
        EXPECT_EQ(v.id, expected[i].id);
        EXPECT_EQ(v.clip, expected[i].clip);
        EXPECT_EQ(v.volume, expected[i].volume);
        EXPECT_DOUBLE_EQ(v.elapsed, expected[i].elapsed);
    }
}

// Flattens calls to text such as "play Shot" or "pause", leaving out voice ids and volumes, so a
// whole sequence compares in one line.
std::vector<std::string> callNames(const std::vector<BackendCall>& calls) {
    std::vector<std::string> names;
    for (const BackendCall& c : calls) names.push_back(c.what + (c.clip.empty() ? "" : " " + c.clip));
    return names;
}

// The application pause holds every voice where it is: the backend hears it once,
// a clip's end waits for the resume, and a backend set meanwhile starts paused.
TEST_F(AudioTest, ApplicationPauseHoldsVoicesAndTheirEndsUntilResumed) {
    record();
    auto& shot = makeSource("Shot");  // 0.5 s: 30 frames
    shot.play();
    engine->runFrames(15);
    engine->setApplicationPaused(true);
    engine->setApplicationPaused(true);
    EXPECT_TRUE(engine->audio().paused());
    // Seven seconds in all, far beyond the quarter second the clip has left, stepped both by frame
    // count and by duration.
    engine->runFrames(120);
    engine->runFor(5.0);
    EXPECT_TRUE(shot.isPlaying());
    EXPECT_EQ(callNames(calls), (std::vector<std::string>{"play Shot", "pause"}));

    engine->audio().setBackend(std::make_unique<RecordingBackend>(laterCalls));
    // The pause has to come before the play, or the new backend would let the voice sound for a
    // moment.
    EXPECT_EQ(callNames(laterCalls), (std::vector<std::string>{"pause", "play Shot"}));

    engine->setApplicationPaused(false);
    EXPECT_FALSE(engine->audio().paused());
    EXPECT_EQ(callNames(laterCalls).back(), "resume");
    // 15 frames ran before the pause, so 14 more make 29 and the next is the 30th.
    engine->runFrames(14);
    EXPECT_TRUE(shot.isPlaying()) << "a quarter of a second was left when it paused";
    engine->runFrame();
    EXPECT_FALSE(shot.isPlaying());
}

TEST_F(AudioTest, PlayAgainRestartsOnAFreshVoice) {
    record();
    auto& source = makeSource("Shot");
    source.play();
    engine->runFrames(20);
    // The old voice has 10 frames left here. If its end still counted, the source would fall
    // silent during the 29 frames that follow.
    source.play();
    engine->runFrames(29);  // 0.5 s counts from the restart
    EXPECT_TRUE(source.isPlaying());
    engine->runFrame();
    EXPECT_FALSE(source.isPlaying());

    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].what, "play");
    EXPECT_EQ(calls[1].what, "stop");
    EXPECT_EQ(calls[1].voice, calls[0].voice);
    EXPECT_EQ(calls[2].what, "play");
    EXPECT_NE(calls[2].voice, calls[0].voice);
    EXPECT_EQ(calls[3].what, "stop");  // the natural end frees the voice too
    EXPECT_EQ(calls[3].voice, calls[2].voice);
    const auto played = engine->audio().recentlyPlayed();
    ASSERT_EQ(played.size(), 2u);
    // The restart is logged as a second start, stamped with the 20 frames already run.
    EXPECT_EQ(played[1].frame, 20u);
}

// --- stopping ----------------------------------------------------------------------

struct StopCase {
    const char* label;
    std::function<void(eng::Engine&, eng::AudioSource&)> act;
    // True only for a plain stop(), which ends the main voice and lets one-shots play out. Ways
    // that disable or remove the source silence both.
    bool oneShotSurvives;
};

class AudioStopping : public AudioTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AudioStopping, TheSourcesVoicesStop) {
    const StopCase& c = GetParam();
    record();
    auto& source = makeSource("Music", true);
    // Taken before the action, because some cases destroy the source and the plain reference must
    // not be used after that.
    const auto sourceRef = source.refAs<eng::AudioSource>();
    source.play();
    // Not looping, but 120 frames long, and the test runs only 21, so a stop for this voice cannot
    // be its natural end.
    source.playOneShot("Music");
    ASSERT_EQ(calls.size(), 2u);
    const uint64_t mainVoice = calls[0].voice;
    const uint64_t oneShot = calls[1].voice;
    engine->runFrames(10);

    c.act(*engine, source);
    engine->runFrame();  // removals take effect at the end of the frame
    EXPECT_EQ(callsTo("stop", mainVoice), 1u);
    EXPECT_EQ(callsTo("stop", oneShot), c.oneShotSurvives ? 0u : 1u);
    EXPECT_EQ(engine->audio().activeVoiceCount(), c.oneShotSurvives ? 1u : 0u);
    // Null once the source is gone, so this check applies only to the cases that leave it in
    // place.
    if (eng::AudioSource* s = sourceRef.get()) {
        EXPECT_FALSE(s->isPlaying());
    }
    // More frames show that the stop is not sent again later.
    engine->runFrames(10);
    EXPECT_EQ(callsTo("stop", mainVoice), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    AudioWays, AudioStopping,
    ::testing::Values(
        StopCase{"Stop", [](eng::Engine&, eng::AudioSource& s) { s.stop(); }, true},
        StopCase{"SwitchOff", [](eng::Engine&, eng::AudioSource& s) { s.setEnabled(false); }, false},
        StopCase{"DeactivateObject", [](eng::Engine&, eng::AudioSource& s) { s.object().setActive(false); }, false},
        StopCase{"RemoveSource", [](eng::Engine& e, eng::AudioSource& s) { e.destroy(s); }, false},
        StopCase{"DestroyObject", [](eng::Engine& e, eng::AudioSource& s) { e.destroy(s.objectRef()); }, false}),
    [](const auto& info) { return std::string(info.param.label); });

// --- the rest ----------------------------------------------------------------------

TEST_F(AudioTest, PlayOnAwakeFollowsActivationAndCopiesStartSilent) {
    eng::ObjectRef templ = engine->createTemplate("Gunner");
    templ->addComponent<eng::AudioSource>("Shot", false, true);
    EXPECT_TRUE(engine->audio().recentlyPlayed().empty());  // templates never play

    eng::ObjectRef copy = engine->spawn(templ);
    auto& source = *copy->getComponent<eng::AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    // Switching off ends the voice and switching on starts the clip afresh, which is why two plays
    // are logged below.
    copy->setActive(false);
    EXPECT_FALSE(source.isPlaying());
    copy->setActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(engine->audio().recentlyPlayed().size(), 2u);

    // A copy of a playing source (without playOnAwake) does not share its voice.
    auto& manual = makeSource("Music", true);
    manual.play();
    eng::ObjectRef twin = engine->spawn(manual.objectRef());
    EXPECT_FALSE(twin->getComponent<eng::AudioSource>()->isPlaying());
    engine->destroy(twin);
    // The destroy takes effect at the end of this frame. Had the twin copied the voice, its
    // removal would have silenced the original here.
    engine->runFrame();
    EXPECT_TRUE(manual.isPlaying());
}

TEST_F(AudioTest, VolumeChangesReachThePlayingVoice) {
    record();
    auto& source = makeSource("Music", true);
    source.volume = 0.5f;
    source.play();
    source.playOneShot("Shot", 0.5f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    // A one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25 now, and 0.8 * 0.5 = 0.4
    // after the change.
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f);
    calls.clear();
    // A plain field write sends nothing by itself; the new value goes out during the next frame,
    // once for each of the two voices.
    source.volume = 0.8f;
    engine->runFrame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "volume");
    EXPECT_FLOAT_EQ(calls[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.4f);
    engine->runFrame();
    EXPECT_EQ(calls.size(), 2u);  // nothing changed, nothing sent
}

TEST_F(AudioTest, UnknownClipsAndBadLengthsAreLoggedOnce) {
    record();
    auto& source = makeSource("Nope");
    for (int i = 0; i < 3; ++i) {
        source.play();
        engine->runFrame();
    }
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(engine->audio().recentlyPlayed().empty());
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.capturedContains("unknown clip 'Nope' (played by 'Speaker')", eng::LogLevel::Error));
    // Zero stands for no voice. The clip has another name, so it gets its own error, whereas
    // repeats of 'Nope' stayed at one.
    EXPECT_EQ(engine->audio().play("Gone"), 0u);
    EXPECT_TRUE(log.capturedContains("unknown clip 'Gone' (played by the game)", eng::LogLevel::Error));
    EXPECT_EQ(log.errorCount(), 2u);

    engine->audio().registerClip("Broken", -1.0);
    engine->audio().registerClip("Endless", std::nan(""));
    EXPECT_FALSE(engine->audio().clipLength("Broken").has_value());
    EXPECT_FALSE(engine->audio().clipLength("Endless").has_value());
    // Two more errors, one for each refused length. A refused clip is not registered, so asking
    // for its length gives no value.
    EXPECT_EQ(log.errorCount(), 4u);
    EXPECT_DOUBLE_EQ(engine->audio().clipLength("Shot").value_or(0.0), 0.5);
}

TEST_F(AudioTest, RecentlyPlayedKeepsTheLatestSounds) {
    // Six more than the log holds, one per frame, so frames 0 to 5 drop out and the oldest entry
    // left is frame 6.
    const size_t total = eng::AudioSystem::kPlayedLogSize + 6;
    for (size_t i = 0; i < total; ++i) {
        engine->audio().play(i % 2 == 0 ? "Shot" : "Music");
        engine->runFrame();
    }
    const auto played = engine->audio().recentlyPlayed();
    ASSERT_EQ(played.size(), eng::AudioSystem::kPlayedLogSize);
    EXPECT_EQ(played.front().frame, 6u);
    EXPECT_EQ(played.back().frame, total - 1);
    // The last index is odd only if the log size is even, so an odd kPlayedLogSize would make this
    // "Shot".
    EXPECT_EQ(played.back().clip, "Music");
    engine->audio().clearRecentlyPlayed();
    EXPECT_TRUE(engine->audio().recentlyPlayed().empty());
    // The count of every start goes on past what the log keeps and through a clear.
    EXPECT_EQ(engine->audio().startedCount(), total);
    engine->audio().play("Shot");
    engine->audio().play("Nope");  // unknown: nothing starts
    EXPECT_EQ(engine->audio().startedCount(), total + 1);
}

}  // namespace
