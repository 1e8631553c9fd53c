/*
 * Runs the matchmaking screen as a chain of real-time timers. Starting makes the whole draw at
 * once, fills the texts and stores the difficulty and opponent name in the game context, then sets
 * off two timers side by side: a countdown by seconds and the announcement delay. Either one can
 * name the opponent and lead through the ready text to the scene load. The announcement ends the
 * countdown through isStopCountDown.
 */
#include "game/levels/duel_find_hero.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"
#include "game/levels/duel_nicknames.h"

namespace game {

namespace {

constexpr float kCountdownFrom = 10.0f;
constexpr double kCountdownStep = 1.0;  // seconds of real time per count
constexpr double kReadyAfterName = 1.0;
constexpr double kLoadAfterReady = 1.5;
constexpr const char* kReadyText = "Ready Battle";

// Rows beyond the end of the list are skipped, so a scene with fewer text fields shows only the
// top rows.
void setTextAt(const std::vector<eng::ComponentRef<eng::UiText>>& list, size_t i, const std::string& text) {
    if (i < list.size()) eng::setText(list[i], text);
}

// Whole values without a fraction ("9"), others as the shortest decimal ("2.5").
std::string decimal(float v) {
    // The 1e9 bound keeps the cast to long long in range; larger values go through %g.
    if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

void FindHeroPlayOnline::start() {
    eng::Engine& e = engine();
    GameContext& ctx = GameContext::of(e);
    enemyNameCheck();
    if (enemyName.size() < kMinDuelNicknames) {
        e.log().error("the matchmaking panel has " + std::to_string(enemyName.size()) + " nicknames, fewer than " +
                      std::to_string(kMinDuelNicknames) + "; using stand-in nicknames");
        enemyName = fallbackNicknames();
    }
    const eng::SettingsStore& prefs = prefsOf(e);
    const int score = prefs.getInt(keys::kScorePVPPlayer, 0);
    const int rank = prefs.getInt(keys::kRankPVPPlayer, 130);

    // enemyName is passed by reference and loses the five leaderboard names: a pool of 33 holds 28
    // afterwards.
    const MatchmakingDraw draw = drawMatchmaking(e.random(), enemyName, score, rank);
    listRank = draw.leaderboard;
    for (size_t k = 0; k < listRank.size(); ++k) {
        setTextAt(listScore_Txt, k, std::to_string(listRank[k].score));
        setTextAt(listName_Txt, k, listRank[k].name);
    }
    eng::setText(RankPlayer_Txt, std::to_string(rank));
    eng::setText(RankFindPlayer_Txt, std::to_string(rank));
    eng::setText(ScorePlayer_Txt, std::to_string(score));
    // LoadMapPVPGame picks the easy or hard team from this value, so the team matches the opponent
    // rank shown here.
    ctx.ResultDoKhoPvP = draw.difficulty;
    eng::setText(EnemyFindPlayer_Txt, std::to_string(draw.opponentRank));
    timerFindSuccess = draw.timerFindSuccess;
    namePlayer1 = draw.opponentName;
    ctx.constance.NAME_PLAYER_1 = namePlayer1;

    StartCountdown(kCountdownFrom);
    waitShowPlayer1();
}

void FindHeroPlayOnline::enemyNameCheck() {
    enemyName.insert(enemyName.end(), nicknameTable.begin(), nicknameTable.end());
}

void FindHeroPlayOnline::StartCountdown(float countdownValue) {
    currCountdownValue = countdownValue;
    countdownStep();
}

void FindHeroPlayOnline::countdownStep() {
    if (currCountdownValue > 0.0f && !isStopCountDown) {
        runAfter(
            kCountdownStep,
            [this] {
                // A step already scheduled still runs once after the stop. With the announcement
                // at 3.4 s, 9, 8 and 7 have been shown, 6 still appears at 4 s, and the ready text
                // replaces it at 4.4 s. Steps of exactly 1 from a whole start value also let the
                // countdown meet 0.0f exactly, which the test for running out relies on.
                currCountdownValue -= 1.0f;
                eng::setText(NumberCountDownTime_Txt, decimal(currCountdownValue));
                countdownStep();
            },
            eng::TimeKind::Real);
        return;
    }
    // Stopped: the announcement has taken over. Ran out: announce the opponent now.
    if (currCountdownValue != 0.0f) return;
    eng::setText(NumberCountDownTime_Txt, "");
    eng::setText(NamePlayer1_Txt, namePlayer1);
    runAfter(
        kReadyAfterName, [this] { readyBattle(); }, eng::TimeKind::Real);
}

void FindHeroPlayOnline::waitShowPlayer1() {
    runAfter(
        timerFindSuccess,
        [this] {
            isStopCountDown = true;
            eng::setText(NamePlayer1_Txt, namePlayer1);
            runAfter(
                kReadyAfterName, [this] { readyBattle(); }, eng::TimeKind::Real);
        },
        eng::TimeKind::Real);
}

void FindHeroPlayOnline::readyBattle() {
    eng::setText(NumberCountDownTime_Txt, kReadyText);
    runAfter(
        kLoadAfterReady, [this] { enterDuel(); }, eng::TimeKind::Real);
}

void FindHeroPlayOnline::enterDuel() {
    // The countdown and the announcement each have their own timer chain ending here, so the flag
    // keeps a second arrival from loading the scene again.
    if (duelRequested_) return;
    duelRequested_ = true;
    GameContext::of(engine()).constance.IS_MODE_PVP = true;
    engine().loadScene(kSceneGame);
}

void FindHeroPlayOnline::visitRefs(eng::RefVisitor& v) {
    v.visit(NumberCountDownTime_Txt);
    v.visit(NamePlayer1_Txt);
    v.visit(RankPlayer_Txt);
    v.visit(RankFindPlayer_Txt);
    v.visit(ScorePlayer_Txt);
    v.visit(EnemyFindPlayer_Txt);
    for (auto& t : listScore_Txt) v.visit(t);
    for (auto& t : listName_Txt) v.visit(t);
}

}  // namespace game
