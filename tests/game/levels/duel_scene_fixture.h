#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "game/core/scene_names.h"
#include "game/levels/duel_nicknames.h"
#include "game/support/game_scene_fixture.h"
#include "platform/network/network_reachability.h"

// The real game scene with the duel's platform pieces in place: a network answer
// the test sets, and the game's nickname file.
class DuelSceneTest : public GameSceneTest {
protected:
    DuelSceneTest() {
        nicknames = game::readDuelNicknames(std::filesystem::path(MF_ASSETS_DIR) / game::kDuelNicknamesFile, log);
        engine->setService<platform::NetworkReachability>(&network);
        engine->setService(&nicknames);
    }

    // Ten level-9 heroes: they win any duel. Five are archers in the back row.
    static std::string strongBoard() {
        std::string b;
        for (int c = 0; c < 5; ++c) {
            b += (b.empty() ? "" : "_") + std::to_string(c) + ",0,near,9_" + std::to_string(c) + ",1,far,9";
        }
        return b;
    }

    // A returning player past the tutorials on level index `level`.
    void returning(int level, const std::string& board = "2,0,near,0") {
        prefs().setInt("FirstGame", 1);
        prefs().setInt("Tutorial", 1);
        prefs().setInt("TutorialSkill", 1);
        prefs().setInt("level", level);
        prefs().setString("mCoin", "1000");
        prefs().setString("ListContainerPlayer", board);
        prefs().setString("ListUnlockedPlayerNear", "0");
        prefs().setString("ListUnlockedPlayerFar", "0");
    }

    // The duel mode as left by an earlier unlock video.
    void unlocked() {
        prefs().setInt("UnlockPVP", 1);
        prefs().setInt("IsUnlockPVPRV", 1);
        prefs().setInt("HandTutorialPVP", 1);
    }

    bool shown(const eng::ObjectRef& o) const { return o && o->activeInHierarchy(); }
    bool shown(const std::string& name) const { return shown(engine->find(name)); }

    eng::UiButton& duelButton() {
        eng::UiButton* b = gm().PVP_Btn.get();
        if (b == nullptr) throw std::runtime_error("no duel button");
        return *b;
    }

    // Runs frames until `done` holds, for at most `seconds` of game time.
    template <typename Done>
    bool runUntil(Done done, double seconds) {
        const double end = engine->time().time() + seconds;
        while (!done()) {
            if (engine->time().time() > end) return false;
            engine->runFrame();
        }
        return true;
    }

    // Runs until the scene has been loaded again (the load happens at a frame's end).
    bool runUntilNextLoad(double seconds) {
        const uint64_t loads = engine->sceneLoadCount();
        const bool loaded = runUntil([&] { return engine->sceneLoadCount() != loads; }, seconds);
        engine->runFrames(2);  // the new scene's start-up and its first queued saves
        return loaded;
    }

    // Runs the fight until a result panel is shown.
    bool fightToResult() {
        return runUntil([&] { return shown(gm().WinGamePanel) || shown(gm().LoseGamePanel); }, 240.0);
    }

    platform::FixedReachability network{true};
    game::DuelNicknames nicknames;
};
