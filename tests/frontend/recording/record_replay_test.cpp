// A play recorded in a real window replays headless to the same end: the window runs
// off screen, the player's mouse is SDL's own events pushed into its queue (a drag that
// merges two warriors, a video closed early with the overlay's button, Esc on the new
// level's panel, two buys, Fight), --record writes the file, and the real mergefront replays it on a fresh
// data folder. The store (`prefs list`) and the last screen (the picture pixel for
// pixel, or the dump) come out the same, and so do two replays.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/run.h"
#include "app/script/script_dump.h"
#include "app/script/script_parser.h"
#include "app/session.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_rect.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/support/screenshot_run.h"
#include "frontend/support/sdl_events.h"
#include "frontend/window_app.h"
#include "game/board/returning_player.h"
#include "game/core/scene_names.h"

namespace {

namespace fs = std::filesystem;

// What the player does, in frames counted from the first frame of the game scene.
// Each entry pushes mouse events before that displayed frame.
class Player {
public:
    explicit Player(eng::Engine& engine) : engine_(engine) {
        // Two warriors on (2,0) and (3,0): carry the right one onto the left one.
        at(40, [this] { button(SDL_MOUSEBUTTONDOWN, heroOn(3, 0)); });
        for (int i = 1; i <= 10; ++i) {
            at(40 + i, [this, i] { motion(glm::mix(heroOn(3, 0), cellOn(2, 0), static_cast<float>(i) / 10.0f)); });
        }
        at(54, [this] { button(SDL_MOUSEBUTTONUP, cellOn(2, 0)); });
        // The new level's panel offers coins for a video: it plays, and its close
        // button ends it early (no coins); Esc then closes the panel.
        tap(100, "PressGetCoinUnlockHero_VideoAds");
        at(200, [this] {
            const eng::Rect close = frontend::AdOverlay::closeButton(engine_.screenSize());
            const glm::vec2 middle(close.x + close.width * 0.5f, close.y + close.height * 0.5f);
            button(SDL_MOUSEBUTTONDOWN, middle);
            button(SDL_MOUSEBUTTONUP, middle);
        });
        at(260, [] { escape(); });
        // Two buys spend the 100 coins.
        tap(300, "PressCreatePlayerNear");
        tap(330, "PressCreatePlayerNear");
        tap(400, "PressFight");
    }

    // Before each displayed frame.
    void beforeFrame() {
        if (engine_.activeScene() != game::kSceneGame) return;
        const auto due = plan_.find(gameFrames_++);
        if (due != plan_.end()) due->second();
    }
    // Displayed frames the game scene has run.
    int gameFrames() const { return gameFrames_; }

private:
    void at(int frame, std::function<void()> action) {
        auto& slot = plan_[frame];
        slot = [first = std::move(slot), action = std::move(action)] {
            if (first) first();
            action();
        };
    }
    // Down, and up two frames later, on the middle of a button.
    void tap(int frame, const std::string& name) {
        at(frame, [this, name] { button(SDL_MOUSEBUTTONDOWN, middleOf(name)); });
        at(frame + 2, [this, name] { button(SDL_MOUSEBUTTONUP, middleOf(name)); });
    }
    glm::vec2 middleOf(const std::string& name) const {
        const eng::ObjectRef o = engine_.find(name);
        const eng::UiRect* rect = o ? o->getComponent<eng::UiRect>() : nullptr;
        EXPECT_NE(rect, nullptr) << name << " at frame " << gameFrames_;
        return rect != nullptr ? rect->screenRect().center() : glm::vec2(0.0f);
    }
    glm::vec2 onScreen(const std::string& cell, float height) const {
        const eng::ObjectRef o = engine_.find(cell);
        EXPECT_TRUE(o) << cell;
        if (!o || engine_.mainCamera() == nullptr) return glm::vec2(0.0f);
        const glm::vec3 s = engine_.mainCamera()->worldToScreen(o->position() + glm::vec3(0.0f, height, 0.0f));
        return {s.x, s.y};
    }
    static std::string cell(int c, int r) { return "Ground (" + std::to_string(c) + "," + std::to_string(r) + ")"; }
    glm::vec2 heroOn(int c, int r) const { return onScreen(cell(c, r), 0.77f); }
    glm::vec2 cellOn(int c, int r) const { return onScreen(cell(c, r), 0.0f); }

    // The window is 540x960 with no letterbox: its pixels are the game's screen pixels.
    static void button(Uint32 type, glm::vec2 at) {
        SDL_Event e = frontend_test::leftButtonEvent(type, at);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void escape() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void motion(glm::vec2 at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<Sint32>(std::lround(at.x));
        e.motion.y = static_cast<Sint32>(std::lround(at.y));
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    eng::Engine& engine_;
    std::map<int, std::function<void()>> plan_;
    int gameFrames_ = 0;
};

// The splash's six seconds, the plan, and four seconds of the fight.
constexpr int kFrames = 360 + 400 + 240;

struct Recorded {
    int exitCode = -1;
    std::string dump;  // the window's last state
    int gameFrames = 0;
};

// `mergefront --record FILE` in process: the program's own run with a window that
// the player above plays. With `shot` the window steps once a frame and saves its last
// picture; without, it steps as real time asks.
Recorded recordInWindow(const fs::path& dataDir, const fs::path& file, const fs::path& shot) {
    app::AppOptions options;
    options.dataDir = dataDir;
    options.record = file;
    options.seed = 11;
    Recorded out;
    out.exitCode = app::runApp(options, [&](app::Session& session, const app::AppOptions& o) {
        frontend::WindowOptions w;
        w.headless = true;
        w.frames = kFrames;
        w.screenshotPath = shot.string();
        w.recordPath = o.record;
        w.cacheFolder = dataDir / "cache";
        Player player(session.engine());
        const int code = frontend::runWindow(session.engine(), w, [&] { player.beforeFrame(); });
        std::ostringstream dump;
        app::script::writeDump(session.engine(), dump);
        out.dump = dump.str();
        out.gameFrames = player.gameFrames();
        return code;
    });
    return out;
}

void saveTwoWarriors(const fs::path& dataDir) {
    eng::Log log;
    log.setEchoToStderr(false);
    const auto store = eng::SettingsStore::open(dataDir, log);
    saveReturningPlayer(*store, "2,0,near,0_3,0,near,0", "100");
    ASSERT_TRUE(store->commit());
}

std::string prefsList(const fs::path& dataDir) {
    const app_test::RunResult run = app_test::runBinary({"prefs", "list", "--data-dir", dataDir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// Every line is a comment or one command, and the play did what the plan says. On
// real time a slow machine runs several steps a frame, so a planned close may find the
// video over already: only the header and the pointer are certain then.
void expectReadablePlay(const std::string& text, bool stepPerFrame = true) {
    const auto parsed = app::script::parseScript(text);
    ASSERT_FALSE(parsed.error) << app::script::describe(*parsed.error) << "\n" << text;
    ASSERT_NE(app::script::launchOf(parsed), nullptr);
    EXPECT_NE(text.find("\nlaunch 11\n"), std::string::npos);
    EXPECT_NE(text.find("\nprefs-set ListContainerPlayer string 2,0,near,0_3,0,near,0\n"), std::string::npos);
    EXPECT_NE(text.find("\nclock set "), std::string::npos);
    EXPECT_NE(text.find("\nload SceneSplash\n"), std::string::npos);
    for (const char* line : {"\npointer down ", "\npointer move ", "\npointer up "}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    if (!stepPerFrame) return;
    for (const char* line : {"\nads complete\n", "\nad-close\n", "\nback\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!app_test::builtWithWindow()) GTEST_SKIP() << "mergefront was built without its window";
        saveTwoWarriors(played_.path());
    }
    app_test::TempDir played_;
    app_test::TempDir replayed_[2];
};

TEST_F(RecordReplay, APlayStepByStepReplaysToTheSameStoreAndTheSamePicture) {
    const fs::path file = played_ / "play.mfs";
    const fs::path shot = played_ / "window.png";
    const Recorded recorded = recordInWindow(played_.path(), file, shot);
    ASSERT_EQ(recorded.exitCode, 0);
    ASSERT_GT(recorded.gameFrames, 400 + 60) << "the game scene ran the whole plan";
    const std::string text = app_test::readText(file);
    expectReadablePlay(text);
    // The merged warrior, and the two bought, fight.
    EXPECT_NE(recorded.dump.find("PlayerNear_1(Clone) [Player]"), std::string::npos) << recorded.dump;
    EXPECT_NE(recorded.dump.find("panels 0"), std::string::npos) << recorded.dump;

    app_test::Picture window;
    ASSERT_NO_FATAL_FAILURE(window = app_test::readPng(app_test::readText(shot)));
    const std::string store = prefsList(played_.path());
    EXPECT_NE(store.find("ListContainerPlayer"), std::string::npos);
    for (app_test::TempDir& dir : replayed_) {
        const fs::path picture = dir / "replay.png";
        app_test::Picture replay;
        ASSERT_NO_FATAL_FAILURE(app_test::takeScreenshot(
            {"--script", file.string(), "--screenshot", picture.string(), "--data-dir", dir.path().string()}, picture,
            replay));
        EXPECT_EQ(prefsList(dir.path()), store);
        ASSERT_EQ(replay.width, window.width);
        ASSERT_EQ(replay.height, window.height);
        EXPECT_TRUE(replay.rgb == window.rgb) << "the replay's last screen differs from the window's";
    }
}

// The window as a player has it: the steps follow real time, so how many run in a
// displayed frame varies from run to run; the replay follows the steps recorded.
TEST_F(RecordReplay, APlayOnRealTimeReplaysToTheSameStoreAndTheSameScene) {
    const fs::path file = played_ / "play.mfs";
    const Recorded recorded = recordInWindow(played_.path(), file, {});
    ASSERT_EQ(recorded.exitCode, 0);
    const std::string text = app_test::readText(file);
    expectReadablePlay(text, false);

    std::ofstream(played_ / "play_dump.mfs", std::ios::binary) << text << "dump\n";
    const app_test::RunResult replay = app_test::runBinary(
        {"--script", (played_ / "play_dump.mfs").string(), "--data-dir", replayed_[0].path().string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(replay.out, recorded.dump);
    EXPECT_EQ(prefsList(replayed_[0].path()), prefsList(played_.path()));
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
