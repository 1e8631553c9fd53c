#include <algorithm>
#include <set>

#include "engine/ui/ui_text.h"
#include "game/levels/duel_scene_fixture.h"

namespace {

class DuelMatchmakingSceneTest : public DuelSceneTest {
protected:
    // A player with duel score 7 and rank 130 opens matchmaking on displayed level 13.
    void openMatchmaking(uint64_t seed) {
        returning(12);
        unlocked();
        prefs().setInt("ScorePVP_Player", 7);
        prefs().setInt("RankPVP_Player", 130);
        boot();
        engine->random().reseed(seed);
        press("PressPVP");  // the panel's start-up runs in this frame
    }

    int number(const std::string& name) { return std::stoi(text(name)); }

    std::vector<std::string> leaderboardNames() {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k) out.push_back(text("LeaderName_" + std::to_string(k)));
        return out;
    }
};

// What the panel shows: the player's rank and score, five distinct pool names with
// scores in their rows' ranges, and an opponent rank that matches the difficulty.
TEST_F(DuelMatchmakingSceneTest, ThePanelShowsTheLeaderboardAndBothRanks) {
    const int ranges[5][2] = {{197, 226}, {167, 186}, {107, 156}, {37, 86}, {11, 26}};
    std::set<int> difficulties;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        openMatchmaking(seed);
        ASSERT_TRUE(shown(gm().FindUserPVPPanel));
        EXPECT_EQ(text("RankPlayer_Txt"), "130");
        EXPECT_EQ(text("RankFindPlayer_Txt"), "130");
        EXPECT_EQ(text("ScorePlayer_Txt"), "7");
        const std::vector<std::string> names = leaderboardNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 5u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_NE(std::find(nicknames.names.begin(), nicknames.names.end(), names[k]), nicknames.names.end());
            const int score = number("LeaderScore_" + std::to_string(k + 1));
            EXPECT_GE(score, ranges[k][0]);
            EXPECT_LE(score, ranges[k][1]);
        }
        const int opponentRank = number("EnemyFindPlayer_Txt");
        difficulties.insert(context.ResultDoKhoPvP);
        if (context.ResultDoKhoPvP == 1) {
            EXPECT_GE(opponentRank, 120);
            EXPECT_LE(opponentRank, 124);
        } else {
            EXPECT_EQ(context.ResultDoKhoPvP, 0);
            EXPECT_GE(opponentRank, 140);
            EXPECT_LE(opponentRank, 149);
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), context.constance.NAME_PLAYER_1), 0);
    }
    EXPECT_EQ(difficulties.size(), 2u) << "both difficulties in twelve draws";
}

// The countdown shows 9, 8, 7 and perhaps one more value, the opponent is named,
// "Ready Battle" follows, and the duel loads 5.5 to 6.5 seconds after the panel
// opened, with the opponent's name on the duel's label.
TEST_F(DuelMatchmakingSceneTest, CountdownThenReadyBattleThenTheDuelLoads) {
    for (uint64_t seed : {3u, 8u, 21u, 34u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        openMatchmaking(seed);
        const double opened = engine->time().realTime();
        EXPECT_EQ(text("NumberCountDownTime_Txt"), "10");
        const std::string opponent = context.constance.NAME_PLAYER_1;
        ASSERT_FALSE(opponent.empty());
        EXPECT_NE(text("NamePlayer1_Txt"), opponent) << "announced too early";

        std::vector<std::string> countdown{text("NumberCountDownTime_Txt")};
        std::string nameWhenReady;
        const uint64_t loads = engine->sceneLoadCount();
        double loadedAt = 0.0;
        while (engine->sceneLoadCount() == loads && engine->time().realTime() - opened < 10.0) {
            if (text("NumberCountDownTime_Txt") == "Ready Battle" && nameWhenReady.empty())
                nameWhenReady = text("NamePlayer1_Txt");
            engine->runFrame();
            if (engine->sceneLoadCount() != loads) {
                loadedAt = engine->time().realTime();
                break;
            }
            const std::string now = text("NumberCountDownTime_Txt");
            if (now != countdown.back()) countdown.push_back(now);
        }
        ASSERT_NE(loadedAt, 0.0) << "the duel never loaded";
        ASSERT_GE(countdown.size(), 5u);
        ASSERT_LE(countdown.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(countdown.begin(), countdown.begin() + 4),
                  (std::vector<std::string>{"10", "9", "8", "7"}));
        if (countdown.size() == 6) {
            EXPECT_EQ(countdown[4], "6");
        }
        EXPECT_EQ(countdown.back(), "Ready Battle");
        EXPECT_EQ(nameWhenReady, opponent);
        EXPECT_GE(loadedAt - opened, 5.5 - 1e-6);
        EXPECT_LE(loadedAt - opened, 6.5 + 1.0 / 60.0);

        engine->runFrames(2);
        EXPECT_TRUE(context.constance.IS_MODE_PVP);
        EXPECT_EQ(context.constance.NAME_PLAYER_1, opponent);
        auto label = [&](size_t i) {
            return gm().listObjectPVP.at(i)->getComponentInChildren<eng::UiText>(true)->text;
        };
        EXPECT_EQ(label(0), "Player");
        EXPECT_EQ(label(1), opponent);
        for (const eng::ObjectRef& o : gm().listObjectPVP) EXPECT_TRUE(shown(o)) << o->name();
        EXPECT_FALSE(shown(gm().Level_Txt->object().ref()));
        EXPECT_FALSE(shown(gm().NameLevel_Txt->object().ref()));
        EXPECT_EQ(gm().NameLevel_Txt->text, "");
        EXPECT_FALSE(shown(gm().ObjectProccessLevel));
        EXPECT_FALSE(shown(gm().FindUserPVPPanel));
        context.constance.IS_MODE_PVP = false;  // the next seed starts from a normal level
    }
}

// The countdown counts real seconds: slowing the game down does not slow it.
TEST_F(DuelMatchmakingSceneTest, TheCountdownRunsOnRealTime) {
    openMatchmaking(5);
    engine->time().setTimeScale(0.25);
    engine->runFrames(61);  // a little over one real second, a quarter of it in game time
    EXPECT_EQ(text("NumberCountDownTime_Txt"), "9");
    engine->runFrames(60);
    EXPECT_EQ(text("NumberCountDownTime_Txt"), "8");
    engine->time().setTimeScale(1.0);
}

}  // namespace
