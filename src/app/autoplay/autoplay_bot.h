#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/board_view.h"
#include "app/script/script_gestures.h"
#include "engine/core/engine.h"

namespace app::autoplay {

// A bot that plays levels headless the way a player would: through the pointer and
// the buttons, reading only what the scene shows. It recruits what it can afford,
// merges identical heroes, presses Fight, and continues; it declines every video.
class AutoplayBot {
public:
    static constexpr double kResultTimeout = 300.0;  // game seconds from Fight to a result

    // With `duels`, the bot enters a duel after each won level once the mode is
    // open; it unlocks the mode only where that is free (the no-ads switch).
    AutoplayBot(eng::Engine& engine, std::ostream& out, bool duels = false)
        : engine_(engine), out_(out), gestures_(engine), duels_(duels) {}

    // Plays this many levels and prints one line each and a summary. Returns the
    // exit code: 0, or 1 when the game misbehaved (no result in time, an error in the log).
    int play(int levels);
    // The run's settings cause this many error lines (an outside service set to fail
    // at start-up): only more than these count as the game misbehaving.
    void expectErrorLines(size_t count) { expectedErrors_ = count; }

private:
    struct LevelResult {
        std::string level;  // the level caption when it started
        bool won = false;
        double fightSeconds = 0.0;
        int heroes = 0;
        int bestLevel = -1;
        std::string bonus;  // "won" / "lost" when a free bonus level was played after it
        long long dailyGift = 0;  // coins of a daily gift claimed before it
        long long spinPrize = 0;  // coins of a free lucky spin taken before it
    };

    bool playOneLevel(LevelResult& result);
    // Dismisses panels that offer only videos or information; true when it pressed something.
    bool dismissPanels();
    bool followTutorial(const BoardView& board);
    bool mergeOnce(const BoardView& board);
    bool recruitOnce(const BoardView& board);
    // Spends a skill's free token (never a video); true when it pressed a skill.
    bool useFreeSkill();
    // Plays the bonus scene just entered: one line through every hero, then the fight.
    bool playBonusScene(LevelResult& result);
    bool waitForScene(const std::string& name);
    // autoplay_gifts.cpp: when its badge is lit, claims the daily gift (declining
    // the doubling) or spins the free wheel turn (declining a video turn), and
    // returns the coins it paid.
    long long takeDailyGift();
    long long takeFreeSpin();
    bool interactable(const std::string& name) const;
    // Presses the duel button and waits for the duel load; false when no duel began.
    bool enterDuel();
    bool press(const std::string& name);
    bool active(const std::string& name) const;
    void drag(std::pair<int, int> from, std::pair<int, int> to);
    std::string text(const std::string& name) const;
    void fail(const std::string& why);

    eng::Engine& engine_;
    std::ostream& out_;
    script::PointerGestures gestures_;
    std::string failure_;
    bool duels_ = false;
    bool lastWasDuel_ = true;  // so the first level is a normal one
    size_t expectedErrors_ = 0;
    // Merge drags that left the board as it was this level (a panel in the way, a
    // rule of the tutorial): not tried again until the next level.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> failedMerges_;
};

}  // namespace app::autoplay
