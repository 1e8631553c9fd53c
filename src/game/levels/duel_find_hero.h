#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/levels/duel_matchmaking.h"

namespace eng {
class UiText;
}

namespace game {

// The matchmaking panel of the duel. On its first showing it draws a leaderboard
// of five from the nickname pool, shows the player's rank and score, draws the
// duel's difficulty, the opponent's rank and name, then counts down in real time
// until the opponent is announced, shows "Ready Battle" and loads the duel.
class FindHeroPlayOnline : public eng::Cloneable<FindHeroPlayOnline> {
public:
    // Scene-set: the 33 nicknames in their fixed order (assets/nicknames.json).
    std::vector<std::string> nicknameTable;

    std::vector<std::string> enemyName;  // the pool, filled on start
    std::string namePlayer1;
    float timerFindSuccess = 4.0f;
    float currCountdownValue = 0.0f;
    bool isStopCountDown = false;
    std::vector<EntityRank> listRank;  // the leaderboard as drawn, top row first

    eng::ComponentRef<eng::UiText> NumberCountDownTime_Txt;
    eng::ComponentRef<eng::UiText> NamePlayer1_Txt;
    eng::ComponentRef<eng::UiText> RankPlayer_Txt;
    eng::ComponentRef<eng::UiText> RankFindPlayer_Txt;
    eng::ComponentRef<eng::UiText> ScorePlayer_Txt;
    eng::ComponentRef<eng::UiText> EnemyFindPlayer_Txt;
    std::vector<eng::ComponentRef<eng::UiText>> listScore_Txt;  // 5, top row first
    std::vector<eng::ComponentRef<eng::UiText>> listName_Txt;   // 5, top row first

    void start() override;
    // Appends the nickname table to the pool, in order.
    void enemyNameCheck();
    // Every second of real time: one less, shown, until zero or stopped.
    void StartCountdown(float countdownValue);
    // After timerFindSuccess seconds: stops the countdown and announces the opponent.
    void waitShowPlayer1();

    void visitRefs(eng::RefVisitor& v) override;

private:
    void countdownStep();
    // "Ready Battle" now, the duel load 1.5 s later.
    void readyBattle();
    void enterDuel();

    bool duelRequested_ = false;  // the load was asked for once; never twice
};

}  // namespace game
