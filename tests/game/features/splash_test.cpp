#include <limits>
#include <optional>

#include "engine/audio/audio_source.h"
#include "game/core/saved_keys.h"
#include "game/features/splash/splash_control.h"
#include "game/support/shell_fixture.h"

namespace {

using SplashTest = ShellTest;

TEST_F(SplashTest, TheFirstLaunchCountsOneKeepsTheTutorialAndOpensTheGameSixSecondsLater) {
    const double frame = engine->config().fixedFrameTime;
    launch();
    const double started = engine->time().time();
    EXPECT_EQ(engine->activeScene(), game::kSceneSplash);
    EXPECT_EQ(prefs().getInt(game::keys::kCountOpenAds, -1), 1);
    EXPECT_FALSE(prefs().hasKey(game::keys::kTutorial));

    // Still the splash a frame short of six seconds.
    while (engine->time().time() + frame < started + game::SplashControl::kSplashSeconds - 1e-9) engine->runFrame();
    EXPECT_EQ(engine->activeScene(), game::kSceneSplash);
    ASSERT_TRUE(runUntilGameScene());
    EXPECT_NEAR(engine->time().time() - started, game::SplashControl::kSplashSeconds, frame + 1e-9);

    // The first run's tutorial starts in the game scene, with its first hint.
    engine->runFor(0.5);
    EXPECT_EQ(prefs().getInt(game::keys::kTutorial, 0), 0);
    EXPECT_TRUE(active("Tutorial1_BuyArcher"));
    EXPECT_FALSE(active("PressCreatePhep"));
    EXPECT_EQ(prefs().getInt(game::keys::kCountOpenAds, -1), 1) << "only the splash counts launches";
}

struct LaunchCase {
    const char* label;
    std::optional<int> launches;  // saved before this launch; none = never written
    std::optional<int> tutorial;
    int launchesAfter;
    int tutorialAfter;
};

void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.label; }

class SplashLaunchCount : public ShellTest, public ::testing::WithParamInterface<LaunchCase> {};

// The saved values right after the splash starts, well before the game scene loads.
TEST_P(SplashLaunchCount, CountsTheLaunchAndEndsAnUnfinishedTutorialFromTheSecondOn) {
    const LaunchCase& c = GetParam();
    if (c.launches) prefs().setInt(game::keys::kCountOpenAds, *c.launches);
    if (c.tutorial) prefs().setInt(game::keys::kTutorial, *c.tutorial);
    launch();
    EXPECT_EQ(engine->activeScene(), game::kSceneSplash);
    EXPECT_EQ(prefs().getInt(game::keys::kCountOpenAds, -1), c.launchesAfter);
    EXPECT_EQ(prefs().getInt(game::keys::kTutorial, 0), c.tutorialAfter);
}

constexpr int kMaxInt = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Launches, SplashLaunchCount,
                         ::testing::Values(LaunchCase{"FirstEver", std::nullopt, std::nullopt, 1, 0},
                                           LaunchCase{"SecondTutorialNeverWritten", 1, std::nullopt, 2, 1},
                                           LaunchCase{"SecondTutorialNotClosed", 1, 0, 2, 1},
                                           LaunchCase{"LaterTutorialDone", 7, 1, 8, 1},
                                           // Garbage: a negative count counts on from 0; the largest one stays put.
                                           LaunchCase{"NegativeCount", -5, 0, 1, 0},
                                           LaunchCase{"LargestCount", kMaxInt, 0, kMaxInt, 1},
                                           // A garbage tutorial value is not 0, so it is left as it is.
                                           LaunchCase{"TutorialGarbage", 1, 3, 2, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

// A second launch of a player who never finished the first-run tutorial reaches
// the game scene with the tutorial over: no hints, and every buy button shown.
TEST_F(SplashTest, ASecondLaunchOpensTheGameWithTheTutorialOver) {
    prefs().setInt(game::keys::kCountOpenAds, 1);
    prefs().setInt(game::keys::kTutorial, 0);
    launch();
    ASSERT_TRUE(runUntilGameScene());
    engine->runFor(0.5);
    EXPECT_FALSE(active("Tutorial1_BuyArcher"));
    EXPECT_TRUE(active("PressCreatePhep"));
}

// The sound, music and ad manager objects made by the splash are the ones every
// later scene uses; the game scene's own copies stay unused, so the music started
// at the splash is not started again by any load.
TEST_F(SplashTest, TheSplashsSoundMusicAndAdManagerServeEveryLaterScene) {
    launch();
    const auto sound = context.soundManager;
    const auto music = context.bgMusic;
    const auto adsManager = context.adsManager;
    ASSERT_TRUE(sound);
    ASSERT_TRUE(music);
    ASSERT_TRUE(adsManager);
    const eng::AudioSource* tune = music->BGMusic_Wobblo.get();
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->isPlaying());
    markSounds();

    ASSERT_TRUE(runUntilGameScene());
    engine->runFor(1.0);
    engine->loadSceneNow(game::kSceneGame);  // the next level
    engine->runFor(1.0);
    EXPECT_EQ(context.soundManager.get(), sound.get());
    EXPECT_EQ(context.bgMusic.get(), music.get());
    EXPECT_EQ(context.adsManager.get(), adsManager.get());
    ASSERT_TRUE(music->BGMusic_Wobblo);
    EXPECT_TRUE(music->BGMusic_Wobblo->isPlaying());
    for (const std::string& clip : heardSinceMark()) EXPECT_NE(clip, "music") << "the music was started again";
    int managers = 0;
    engine->forEachObject([&](eng::SceneObject& o) { managers += o.getComponent<game::SoundManager>() != nullptr; });
    EXPECT_EQ(managers, 2) << "the splash's manager and this load's unused copy";
}

}  // namespace
