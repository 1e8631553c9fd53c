// The application pause reaches the sound device: every mixer channel holds,
// and so does a sound started while the game is paused.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_system.h"
#include "engine/support/engine_fixture.h"
#include "frontend/audio/mixer_audio_backend.h"
#include "frontend/sdl_session.h"

namespace {

class MixerPause : public EngineTest {
protected:
    void SetUp() override {
        frontend::prepareSdlEnvironment(true, true);  // SDL's dummy sound driver
        ASSERT_EQ(SDL_Init(0), 0);
        engine.audio().registerClip("music", 2.0);
        engine.audio().registerClip("click", 0.3);
        auto backend = frontend::MixerAudioBackend::open(engine.audio(), log);
        ASSERT_NE(backend, nullptr) << "no dummy sound device";
        engine.audio().setBackend(std::move(backend));
    }
    void TearDown() override {
        engine.audio().setBackend(nullptr);  // closes the device before SDL goes
        SDL_Quit();
    }
};

TEST_F(MixerPause, EveryChannelHoldsWhilePausedAndPlaysOnAfterTheResume) {
    engine.audio().play("music", true);
    ASSERT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);

    engine.setApplicationPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    engine.audio().play("click");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Paused(-1), 2) << "a sound started while paused waits too";

    engine.setApplicationPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
