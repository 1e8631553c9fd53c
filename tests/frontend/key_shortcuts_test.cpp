// The desktop's keys through the window's own key handling: Esc goes back on the real
// game scene, F11 switches an off-screen window to full screen and back.
#ifdef MF_HAVE_FRONTEND

#include "frontend/key_shortcuts.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/log/log.h"
#include "frontend/input_router.h"
#include "frontend/sdl_session.h"
#include "game/board/returning_player.h"
#include "game/support/game_scene_fixture.h"

namespace {

// Everything but the type, key code and repeat count stays zero, so the event carries no modifiers
// and names no window.
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// Stands in for a full-screen ad that takes the pointer while it shows.
struct AdUp : frontend::PointerInterceptor {
    bool up = false;
    bool wantsPointer() const override { return up; }
    void pointerDown(glm::vec2) override {}
    void pointerUp(glm::vec2) override {}
};

class KeyShortcutsTest : public GameSceneTest {
protected:
    // Finds the panel by its object name; renaming that object would make this false at all times,
    // and the checks that expect no question would then pass for nothing.
    bool asking() { return static_cast<bool>(engine->find("QuitGamePanel")); }

    AdUp ad;
    // Declared after `ad`, whose address it takes. `*engine` is read while the fixture is being
    // constructed, so the base class must have made the engine by then. These tests pass no
    // window.
    frontend::KeyShortcuts keys{*engine, nullptr, &ad};
};

TEST_F(KeyShortcutsTest, EscapeAsksToQuitOnTheMainScreenAndClosesTheQuestionAgain) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");
    boot();
    EXPECT_TRUE(keys.handle(key(SDLK_ESCAPE)));
    // The question is looked for only after a frame has run, here and after each key press below.
    engine->runFrame();
    EXPECT_TRUE(asking());
    EXPECT_TRUE(keys.handle(key(SDLK_ESCAPE)));
    engine->runFrame();
    EXPECT_FALSE(asking()) << "the question closes through Keep playing";
    EXPECT_FALSE(engine->quitRequested());
}

TEST_F(KeyShortcutsTest, EscapeIsLeftToTheAdWhileOneShowsAndRepeatsAreIgnored) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");
    boot();
    ad.up = true;
    // The key counts as handled even though no question opens.
    EXPECT_TRUE(keys.handle(key(SDLK_ESCAPE)));
    engine->runFrame();
    EXPECT_FALSE(asking());
    ad.up = false;
    // The ad is down again by now, so the repeat count alone accounts for the refusal.
    EXPECT_FALSE(keys.handle(key(SDLK_ESCAPE, 1))) << "a held key repeating is not a new press";
    engine->runFrame();
    EXPECT_FALSE(asking());
    EXPECT_FALSE(keys.handle(key(SDLK_a)));
}

TEST(KeyShortcutsWindow, F11SwitchesFullScreenOnAndOff) {
    eng::Log log;
    log.setEchoToStderr(false);
    eng::Engine engine(eng::EngineConfig{}, log);
    frontend::prepareSdlEnvironment(true, true);
    frontend::SdlSession sdl(log, "keys test", 540, 960, true);
    ASSERT_TRUE(sdl.ok());
    frontend::KeyShortcuts keys(engine, sdl.window());
    // SDL's desktop full-screen flag includes the SDL_WINDOW_FULLSCREEN bit, so this is true for
    // either kind of full screen.
    auto full = [&] { return (SDL_GetWindowFlags(sdl.window()) & SDL_WINDOW_FULLSCREEN) != 0; };
    // F11 toggles, so the expectations below hold only from a windowed start.
    ASSERT_FALSE(full());
    EXPECT_TRUE(keys.handle(key(SDLK_F11)));
    EXPECT_TRUE(full());
    EXPECT_TRUE(keys.handle(key(SDLK_F11)));
    EXPECT_FALSE(full());
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
