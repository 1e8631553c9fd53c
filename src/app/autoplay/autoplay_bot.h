#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/board_view.h"
#include "app/autoplay/player_model.h"
#include "app/script/script_gestures.h"
#include "engine/core/engine.h"

namespace app::autoplay {

struct BotOptions {
    bool duels = false;   // enter a duel after each won level once the mode is open
    bool videos = false;  // watch the videos it meets instead of declining them
    uint64_t seed = 1;    // seeds the player model
};

// What one attempt at a level came to.
struct LevelResult {
    std::string level;    // the level caption when it started ("LEVEL 7", "duel vs ...")
    int levelNumber = 0;  // the displayed level number (saved level index + 1)
    std::string kind;     // "normal", "boss", "coins" or "duel"
    bool won = false;
    double fightSeconds = 0.0;  // game seconds from Fight to the result
    int64_t coinsBefore = 0;    // the wallet when the level was loaded
    int64_t coinsAfter = 0;     // the wallet once the next level was loaded
    int heroes = 0;
    int bestLevel = -1;
    int videosOffered = 0;
    int videosDeclined = 0;
    std::string bonus;        // "won" / "lost" when a free bonus level was played after it
    long long dailyGift = 0;  // coins of a daily gift claimed before it
    long long spinPrize = 0;  // coins of a free lucky spin taken before it
};

// A bot that plays levels headless the way a player would: through the pointer and
// the buttons, reading only what the scene shows. It recruits what it wants and can
// afford, merges identical heroes, places warriors in front, presses Fight, and
// continues; it declines every video unless told to watch them. Its habits come from
// a seeded player model (player_model.h), so seeds play different games.
class AutoplayBot {
public:
    static constexpr double kResultTimeout = 300.0;  // game seconds from Fight to a result

    // With `duels`, the bot enters a duel after each won level once the mode is
    // open; it unlocks the mode only where that is free (the no-ads switch).
    AutoplayBot(eng::Engine& engine, std::ostream& out, BotOptions options = {})
        : engine_(engine), out_(out), gestures_(engine), options_(options), model_(options.seed) {}

    // Plays this many levels and prints one line each and a summary. Returns the
    // exit code: 0, or 1 when the game misbehaved (no result in time, an error in the log).
    int play(int levels);
    // The run's settings cause this many error lines (an outside service set to fail
    // at start-up): only more than these count as the game misbehaving.
    void expectErrorLines(size_t count) { expectedErrors_ = count; }

    // The pieces of play(), for callers that keep their own report: waits for the
    // splash to open the game scene, then plays one attempt at a time. Each returns
    // false once the game misbehaved (failure() says how).
    bool begin();
    bool playLevel(LevelResult& result);
    const std::string& failure() const { return failure_; }

private:
    bool playOneLevel(LevelResult& result);
    // Dismisses panels that offer only videos or information; true when it pressed something.
    bool dismissPanels(LevelResult& result);
    bool followTutorial(const BoardView& board);
    bool mergeOnce(const BoardView& board);
    bool recruitOnce(const BoardView& board, LevelResult& result);
    // Moves one warrior to a free cell of the front row, or one ranged hero out of it.
    bool arrangeOnce(const BoardView& board);
    // Spends a skill's free token (never a video); true when it pressed a skill.
    bool useFreeSkill();
    // Plays the bonus scene just entered: one line through every hero, then the fight.
    bool playBonusScene(LevelResult& result);
    bool waitForScene(const std::string& name);
    // Presses a video button and lets the video play to its end.
    void watchVideo(const std::string& button);
    // autoplay_gifts.cpp: when its badge is lit, claims the daily gift (declining
    // the doubling) or spins the free wheel turn (declining a video turn), and
    // returns the coins it paid.
    long long takeDailyGift(LevelResult& result);
    long long takeFreeSpin(LevelResult& result);
    bool interactable(const std::string& name) const;
    // Presses the duel button and waits for the duel load; false when no duel began.
    bool enterDuel();
    bool press(const std::string& name);
    bool active(const std::string& name) const;
    void drag(std::pair<int, int> from, std::pair<int, int> to);
    // A drag that leaves the board as it was is not tried again this level.
    bool triedAndFailed(std::pair<int, int> from, std::pair<int, int> to) const;
    std::string text(const std::string& name) const;
    int64_t savedWallet() const;
    void fail(const std::string& why);

    eng::Engine& engine_;
    std::ostream& out_;
    script::PointerGestures gestures_;
    BotOptions options_;
    PlayerModel model_;
    BoardReader boards_;
    std::string failure_;
    bool lastWasDuel_ = true;  // so the first level is a normal one
    size_t expectedErrors_ = 0;
    int64_t levelStartWallet_ = 0;
    int arrangeMoves_ = 0;
    bool recruitVideoCounted_ = false;  // the buy buttons' video offer is counted once a level
    // Drags that left the board as it was this level (a panel in the way, a rule of
    // the tutorial): not tried again until the next level.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> failedDrags_;
};

}  // namespace app::autoplay
