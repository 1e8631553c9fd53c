/*
 * Finds the plane hero in the booted scene and checks on which levels it flies, how it turns, that
 * it never takes a touch meant for the board, and what a tap on it pays. Taps aim at its position
 * projected onto the screen at that moment. A tap leads to a video, or pays at once with the
 * no-ads switch, and the reward is read back from the board.
 */
#include "game/battle/skills/may_bay_hero_ad.h"
#include "game/battle/skills/skills_fixture.h"
#include "game/core/hero_kinds.h"

namespace {

using platform::RewardedOutcome;

class PlaneHeroTest : public SkillsTest {
protected:
    // Levels without the plane also come through here, where the object exists but is inactive. A
    // missing plane throws, so no test goes on with an empty reference.
    eng::ObjectRef plane() {
        eng::ObjectRef found;
        engine->forEachObject([&](eng::SceneObject& o) {
            if (o.getComponent<game::MayBayHeroAd>() != nullptr) found = o.ref();
        });
        if (!found) throw std::runtime_error("no plane hero in the scene");
        return found;
    }
    glm::vec2 planeOnScreen() { return screenOf(plane()->position()); }
};

struct LevelCase {
    int displayed;
    bool shows;
};

class PlaneHeroLevels : public PlaneHeroTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(PlaneHeroLevels, FliesOnItsLevelsUntilFightIsPressed) {
    const LevelCase c = GetParam();
    // Displayed levels count from 1 and saved ones from 0, so level 3 is stored as 2.
    withTokens(c.displayed - 1, 0, 0, 0);
    boot();
    const eng::ObjectRef p = plane();
    EXPECT_EQ(p->activeSelf(), c.shows);
    if (!c.shows) return;
    EXPECT_TRUE(p->compareTag("PlaneHeroAd"));
    float flown = 0.0f;  // along its path, turns included
    for (int frame = 0; frame < 60; ++frame) {
        const glm::vec3 before = p->position();
        engine->runFrame();
        flown += glm::distance(before, p->position());
    }
    // The tolerance is one frame's travel, 1.7 / 60 or about 0.028 units, because a turning frame
    // changes the heading without moving the plane along.
    EXPECT_NEAR(flown, 1.7f, 1.7f / 60.0f + 1e-4f) << "1.7 units a second";
    press("PressFight");
    EXPECT_FALSE(p->activeSelf());
    engine->runFor(0.5);
    EXPECT_FALSE(p->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaneHeroLevels,
                         testing::Values(LevelCase{3, true}, LevelCase{6, true}, LevelCase{10, true},
                                         LevelCase{15, true}, LevelCase{20, true}, LevelCase{5, false},
                                         LevelCase{7, false}, LevelCase{11, false}, LevelCase{1, false}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.displayed);
                         });

TEST_F(PlaneHeroTest, TurnsAtEachEndWithItsBadgeFacingTheSameWay) {
    withTokens(2, 0, 0, 0);
    boot();
    const eng::ObjectRef p = plane();
    auto& hero = *p->getComponent<game::MayBayHeroAd>();
    const eng::ObjectRef badge = hero.Img_Ads;
    // Starts with the first heading and grows at each turn, so a size of 3 means two turns, there
    // and back.
    std::vector<bool> headings{hero.IsLeft};
    for (int frame = 0; frame < 60 * 10; ++frame) {
        engine->runFrame();
        if (hero.IsLeft != headings.back()) {
            headings.push_back(hero.IsLeft);
            continue;  // a turning frame only turns the heading round
        }
        // Facing along its flight, the badge turned back to face the same way.
        const glm::vec3 f = p->forward();
        EXPECT_NEAR(f.x, hero.IsLeft ? -1.0f : 1.0f, 1e-4f);
        const glm::vec3 badgeForward = badge->rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(badgeForward.z, 1.0f, 1e-4f);
        // Stops at the first bad frame instead of repeating the same failure for the rest of the
        // 600.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(headings.size(), 3u) << "it went back and forth";
    for (const eng::ObjectRef& end : hero.listPos) {
        EXPECT_LT(std::abs(end->position().x), 3.0f);
    }
}

// The plane passes over the enemy side of the screen: a finger on any cell of the
// board meets the cell or the hero on it, never the plane.
TEST_F(PlaneHeroTest, NeverCoversTheBoardOnTheScreen) {
    std::string board;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r)
            board += (board.empty() ? "" : "_") + std::to_string(c) + "," + std::to_string(r) + ",near,3";
    }
    withTokens(2, 0, 0, 0, board);
    boot();
    const eng::ObjectRef p = plane();
    // Every tenth of 240 frames is sampled: 24 moments, 15 cells and 2 heights make 720 picks.
    for (int frame = 0; frame < 60 * 4; frame += 10) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r) {
                // 0 aims at the cell itself, 0.5 at the hero standing on it.
                for (float lift : {0.0f, 0.5f}) {
                    const glm::vec3 at = cellPoint(c, r) + glm::vec3(0.0f, lift, 0.0f);
                    EXPECT_NE(engine->pickWorld(screenOf(at)), p) << c << "," << r;
                }
            }
        }
        engine->runFrames(10);
    }
}

TEST_F(PlaneHeroTest, ATapAndAWatchedVideoPayAMeleeAndAnArcherOfTheSecondLevel) {
    withTokens(2, 0, 0, 0, "2,0,near,0");
    boot();
    tapScreen(planeOnScreen());
    EXPECT_EQ(context.adsManager->currentTYPEREWARDVIDEO, game::TYPEREWARDVIDEO::PLANE_HERO_AD);
    EXPECT_EQ(ads->screenState().placement, "RV_PLANE_HERO_AD");
    EXPECT_EQ(boardText(), "2,0,near,0");
    engine->runFor(4.0);
    // The rewards are appended after the existing hero, melee first; their level 1 counts from 0
    // and is the second.
    EXPECT_EQ(boardText(), "2,0,near,0_1,0,near,1_3,0,far,1");
    EXPECT_EQ(prefs().getString("ListContainerPlayer"), "2,0,near,0_1,0,near,1_3,0,far,1");
    EXPECT_TRUE(plane()->activeSelf()) << "the plane flies on after a tap";
}

TEST_F(PlaneHeroTest, WithNoAdsATapPaysAtOnceAndAFullBoardTakesNone) {
    context.noAds = true;
    std::string board;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Leaving out cell 4,2 gives 14 heroes and one free cell, so the tap's two heroes
            // cannot both fit and the archer is left out.
            if (c == 4 && r == 2) continue;
            board += (board.empty() ? "" : "_") + std::to_string(c) + "," + std::to_string(r) + ",far,0";
        }
    }
    withTokens(2, 0, 0, 0, board);
    boot();
    tapScreen(planeOnScreen());
    EXPECT_EQ(gm().listAllPlayer.size(), 15u) << "room for the melee hero only";
    EXPECT_EQ(std::string(game::kindWord(pc(gm().listAllPlayer.back()).typePlayer)), "near");
    tapScreen(planeOnScreen());
    EXPECT_EQ(gm().listAllPlayer.size(), 15u);
}

TEST_F(PlaneHeroTest, AVideoClosedEarlyPaysNothing) {
    withTokens(2, 0, 0, 0, "2,0,near,0");
    boot();
    adOutcomes.push(RewardedOutcome::Close);
    tapScreen(planeOnScreen());
    engine->runFor(4.0);
    EXPECT_EQ(boardText(), "2,0,near,0");
}

}  // namespace
