#include <ostream>

#include "engine/audio/audio_source.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/support/results_scene_fixture.h"

namespace {

// Continue shows the "InterWin" interstitial once the level number to be played
// next is 3 or more (the saved level has already advanced after a win).
struct ContinueCase {
    int level;
    bool won;
    bool interstitial;
};

std::ostream& operator<<(std::ostream& os, const ContinueCase& c) {
    return os << (c.won ? "won" : "lost") << " level index " << c.level;
}

class ResultsContinueTable : public ResultsSceneTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ResultsContinueTable, InterstitialThenReload) {
    const ContinueCase& c = GetParam();
    bootAt(c.level, 1000);
    openResult(c.won, 40);
    ASSERT_TRUE(adService->isInterstitialReady());
    const uint64_t loads = engine->sceneLoadCount();

    press("PressReplay");

    const platform::AdScreenState screen = adService->screenState();
    EXPECT_EQ(screen.onScreen == platform::AdOnScreen::Interstitial, c.interstitial);
    if (c.interstitial) {
        EXPECT_EQ(screen.placement, "InterWin");
    }
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
    EXPECT_EQ(engine->activeScene(), game::kSceneGame);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsContinueTable,
                         ::testing::Values(ContinueCase{1, true, true},     // now 2: the next level is 3
                                           ContinueCase{0, true, false},    // now 1: the next level is 2
                                           ContinueCase{1, false, false},   // retried level 2
                                           ContinueCase{2, false, true}));  // retried level 3

TEST_F(ResultsSceneTest, ContinueWithoutAdManagerStillReloads) {
    bootAt(5, 1000);
    openResult(true, 40);
    engine->destroy(context.adsManager->objectRef());
    engine->runFrame();
    ASSERT_FALSE(context.adsManager);
    const uint64_t loads = engine->sceneLoadCount();
    press("PressReplay");
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
}

// The wheel starts its spin sound as it appears; both buttons stop it.
TEST_F(ResultsSceneTest, ButtonsStopTheSpinSound) {
    bootAt(5, 1000);
    openResult(true, 40);
    const eng::AudioSource* spin = context.soundManager->Spin_Audio.get();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isPlaying());
    press("PressClampMulCoin_VideoAds");
    EXPECT_FALSE(spin->isPlaying());
}

TEST_F(ResultsSceneTest, NextLoadStartsFromTheSavedResult) {
    bootAt(5, 1000);
    openResult(true, 40);
    const int64_t paid = wallet();
    press("PressReplay");
    engine->runFrames(2);
    EXPECT_EQ(gm().coinGame, paid);
    EXPECT_EQ(prefs().getInt("level", -1), 6);
    EXPECT_FALSE(gm().WinGamePanel->activeSelf());
}

}  // namespace
