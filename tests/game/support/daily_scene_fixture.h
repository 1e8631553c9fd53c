#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/support/game_scene_fixture.h"

// The real "SceneGame" for the daily gift, on the fixture's settable wall clock:
// taps go through the pointer at the buttons' drawn places.
class DailySceneTest : public GameSceneTest {
protected:
    // A returning player past the tutorial with one warrior and this wallet.
    void returning(const std::string& coins) {
        prefs().setInt("FirstGame", 1);
        prefs().setInt("Tutorial", 1);
        prefs().setString("mCoin", coins);
        prefs().setString("ListContainerPlayer", "2,0,near,0");
        prefs().setString("ListUnlockedPlayerNear", "0");
        prefs().setString("ListUnlockedPlayerFar", "0");
    }

    // Loads the game scene again, as the next level would.
    void reload() {
        engine->loadSceneNow(game::kSceneGame);
        engine->runFor(1.0);
    }

    // A finger down and up on the centre of the named button, a frame each, and
    // one more frame for what the click started.
    void tap(const std::string& name) {
        eng::ObjectRef b = engine->find(name);
        ASSERT_TRUE(b) << "no active object " << name;
        auto* rect = b->getComponent<eng::UiRect>();
        ASSERT_NE(rect, nullptr) << name << " is not on the canvas";
        const glm::vec2 at = rect->screenRect().center();
        engine->pointer().feedDown(at);
        engine->runFrame();
        engine->pointer().feedUp(at);
        engine->runFrame();
        engine->runFrame();
    }

    void openDaily() { tap("PressDailyGift"); }

    // The four days as the panel shows them: 'o' claimable (cover off, button live),
    // 'x' covered (cover on, button off), '?' for any other mix.
    std::string days() {
        std::string out;
        for (int day = 1; day <= 4; ++day) {
            const std::string n = std::to_string(day);
            eng::ObjectRef cover = engine->find("Daily_Disable_Image_Day_" + n);
            eng::ObjectRef claim = engine->find("PressGetGiftByDay" + n);
            auto* button = claim ? claim->getComponent<eng::UiButton>() : nullptr;
            const bool live = button != nullptr && button->clickable();
            out += !cover && live ? 'o' : cover && !live ? 'x' : '?';
        }
        return out;
    }

    bool badgeLit() { return static_cast<bool>(engine->find("_imageNoticeDaily")); }
    bool shown(const std::string& name) { return static_cast<bool>(engine->find(name)); }

    void moveClockHours(double hours) { ASSERT_TRUE(wallClock->move(hours * 3600.0)); }
};
