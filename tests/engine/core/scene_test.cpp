/*
 * Exercises scene loading through the engine fixture: what outlives a load, when awake runs and
 * how an unregistered name is refused. Scenes are registered as builder functions, and loading one
 * runs its builder. loadSceneNow switches at once, while loadScene leaves the old scene in place
 * until the frame ends, so a test has to call runFrame before it looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/support/engine_fixture.h"

namespace {

// The usual one-per-game singleton: the first copy survives loads, later copies
// remove themselves.
class MusicPlayer : public eng::Cloneable<MusicPlayer> {
public:
    static inline eng::ComponentRef<MusicPlayer> instance;
    int tracksPlayed = 0;
    void awake() override {
        if (instance && instance.get() != this) {
            // The return below matters: falling through would hand the instance to the duplicate
            // that is about to go.
            engine().destroy(objectRef());
            return;
        }
        instance = refAs<MusicPlayer>();
        engine().keepAcrossLoads(objectRef());
    }
};

// Looks up its partner in awake: needs the whole scene built first.
class Finder : public eng::Cloneable<Finder> {
public:
    bool found = false;
    void awake() override { found = static_cast<bool>(engine().find("LateObject")); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, SurvivorKeepsItsStateAndALaterCopyDoesNotTakeOver) {
    // The static reference outlives the test's engine, so it is cleared before use and again at
    // the end.
    MusicPlayer::instance.reset();
    engine.registerScene("Game", [](eng::Engine& e) {
        e.createObject("BGMusic")->addComponent<MusicPlayer>();
        e.createObject("Board");
    });
    engine.loadSceneNow("Game");
    engine.runFrame();
    MusicPlayer* first = MusicPlayer::instance.get();
    ASSERT_NE(first, nullptr);
    first->tracksPlayed = 3;
    const eng::ObjectRef firstObject = first->objectRef();
    const eng::ObjectRef board = engine.find("Board");

    engine.loadScene("Game");  // a reload, as after every level
    EXPECT_TRUE(board) << "the load takes effect at the end of the frame";
    engine.runFrame();
    EXPECT_FALSE(board);
    EXPECT_TRUE(engine.find("Board"));
    engine.runFrame();  // the duplicate removes itself at the end of its first frame
    EXPECT_TRUE(firstObject);
    EXPECT_EQ(MusicPlayer::instance.get(), first);
    EXPECT_EQ(first->tracksPlayed, 3);
    EXPECT_EQ(engine.findObjectsOfType<MusicPlayer>().size(), 1u);
    // One load by loadSceneNow and one by loadScene.
    EXPECT_EQ(engine.sceneLoadCount(), 2u);
    MusicPlayer::instance.reset();
}

TEST_F(SceneTest, EveryObjectOfASceneExistsBeforeAnyWakes) {
    engine.registerScene("S", [](eng::Engine& e) {
        // Early comes first, so waking it during the build would search before LateObject exists.
        e.createObject("Early")->addComponent<Finder>();
        e.createObject("LateObject");
    });
    engine.loadSceneNow("S");
    EXPECT_TRUE(engine.find("Early")->getComponent<Finder>()->found);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnErrorAndTheCurrentOneStays) {
    engine.registerScene("S", [](eng::Engine& e) { e.createObject("Thing"); });
    engine.loadSceneNow("S");
    EXPECT_FALSE(engine.loadScene("SceneBonusLvCoin"));
    engine.runFrame();
    EXPECT_EQ(engine.activeScene(), "S");
    EXPECT_TRUE(engine.find("Thing"));
    EXPECT_TRUE(log.capturedContains("SceneBonusLvCoin", eng::LogLevel::Error));
}

}  // namespace
