// Taps through the window's pointer path on the real game scene: a button that has
// just come into sight or changed role holds presses back for a moment, so a tap
// meant for what was there before starts no video and no fight. Each case also
// runs without the guard, to show the tap would have landed.
#ifdef MF_HAVE_FRONTEND

#include "frontend/press_guard.h"

#include <gtest/gtest.h>

#include "frontend/ads/ad_overlay.h"
#include "frontend/support/window_pointer.h"
#include "game/board/returning_player.h"
#include "game/services/ads_manager.h"
#include "game/support/game_scene_fixture.h"

namespace {

using frontend_test::WindowPointer;
using game::TYPEREWARDVIDEO;

constexpr int kFramesHeldBack = static_cast<int>(frontend::PressGuard::kHoldBack * 60.0);

class PressGuardTest : public GameSceneTest, public ::testing::WithParamInterface<bool> {
protected:
    bool guarded() const { return GetParam(); }
    bool videoAsked() const {
        return context.adsManager->currentTYPEREWARDVIDEO != TYPEREWARDVIDEO::NONE ||
               ads->screenState().onScreen != platform::AdOnScreen::None;
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeInHierarchy(); }
};

TEST_P(PressGuardTest, FastTapsOnABuyButtonStopWhenItTurnsIntoAVideoOffer) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");  // two warriors at 50
    boot();
    WindowPointer pointer(*engine, guarded());
    const glm::vec2 buy = pointer.centreOf("PressCreatePlayerNear");
    // Six taps five frames apart: the second buy spends the last coins and the button
    // offers a video from then on; the sixth tap comes 0.3 s after that.
    for (int i = 0; i < 6; ++i) {
        pointer.tap(buy);
        engine->runFrames(3);
    }
    EXPECT_EQ(gm().listAllPlayer.size(), 3u);
    EXPECT_EQ(gm().coinGame, 0);
    EXPECT_TRUE(gm().listObjVideoAdsPlayer[0]->activeSelf());
    EXPECT_EQ(videoAsked(), !guarded());
    if (!guarded()) {
        EXPECT_GE(prefs().getInt("CountVideoAdsPlayer"), 1);
        return;
    }
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer"), 0);
    // The offer itself is not blocked: a tap once it has been in sight a while asks for it.
    engine->runFrames(kFramesHeldBack);
    pointer.tap(buy);
    EXPECT_EQ(ads->screenState().placement, "GetNear");
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer"), 1);
}

TEST_P(PressGuardTest, ATapMeantForTheArcherDoesNotStartThePlaneVideoThatTookItsPlace) {
    saveReturningPlayer(prefs(), "2,0,near,3_1,0,far,3", "1000");
    prefs().setInt("level", 5);  // the skills show at Fight from level 3 on
    prefs().setInt("TutorialSkill", 1);
    boot();
    WindowPointer pointer(*engine, guarded());
    const glm::vec2 archer = pointer.centreOf("PressCreatePlayerFar");
    pointer.tap(pointer.centreOf("PressFight"));
    ASSERT_TRUE(gm().isStartFight);
    ASSERT_EQ(pointer.centreOf("PressMayBaySkill"), archer) << "the plane takes the archer's place";
    engine->runFrames(9);  // 0.15 s after Fight
    pointer.tap(archer);
    EXPECT_EQ(videoAsked(), !guarded());
    if (!guarded()) {
        EXPECT_EQ(ads->screenState().placement, "SkillMayBay");
    }
    EXPECT_EQ(gm().listAllPlayer.size(), 2u) << "no archer is bought during a fight";
}

TEST_P(PressGuardTest, TheFirstTapAfterTheDefeatVideoDoesNotStartTheNextFight) {
    saveReturningPlayer(prefs(), "2,0,near,0", "0");
    prefs().setInt("level", 6);  // one warrior loses this one quickly
    boot();
    WindowPointer pointer(*engine, guarded());
    press("PressFight");
    for (int i = 0; i < 60 * 60 && !shown(gm().LoseGamePanel); ++i) engine->runFrame();
    ASSERT_TRUE(shown(gm().LoseGamePanel));
    engine->runFrames(30);
    adOutcomes.push(platform::RewardedOutcome::Complete);
    pointer.tap(pointer.centreOf("PressClampMulCoin_VideoAds"));
    ASSERT_EQ(ads->screenState().placement, "ClampWin");
    const uint64_t loads = engine->sceneLoadCount();
    for (int i = 0; i < 60 * 10 && engine->sceneLoadCount() == loads; ++i) engine->runFrame();
    ASSERT_GT(engine->sceneLoadCount(), loads) << "the panel reloads the scene after its video";

    engine->runFrames(5);
    const glm::vec2 fight = pointer.centreOf("PressFight");
    pointer.tap(fight);
    EXPECT_EQ(gm().isStartFight, !guarded());
    if (!guarded()) return;
    engine->runFrames(kFramesHeldBack);
    pointer.tap(fight);
    EXPECT_TRUE(gm().isStartFight) << "a tap once the button has been in sight a while fights";
}

TEST_P(PressGuardTest, APressThatBeganBeforeItsButtonChangedRoleClicksNothing) {
    saveReturningPlayer(prefs(), "2,0,near,0", "100");
    boot();
    WindowPointer pointer(*engine, guarded());
    const glm::vec2 buy = pointer.centreOf("PressCreatePlayerNear");
    pointer.down(buy);
    engine->runFrames(3);
    // While the finger rests on the button, the wallet empties and it offers a video.
    gm().coinGame = 0;
    gm().UpdateStatusBuyPlayer();
    engine->runFrames(30);
    pointer.up(buy);
    engine->runFrames(2);
    EXPECT_EQ(videoAsked(), !guarded());
    EXPECT_EQ(gm().listAllPlayer.size(), 1u);
}

TEST_P(PressGuardTest, ATapAsAVideoEndsDoesNotAskForAnotherOneBelowIt) {
    saveReturningPlayer(prefs(), "2,0,near,0", "0");
    boot();
    frontend::AdOverlay overlay(*engine);
    WindowPointer pointer(*engine, guarded(), &overlay);
    const glm::vec2 buy = pointer.centreOf("PressCreatePlayerNear");
    pointer.tap(buy);
    ASSERT_TRUE(overlay.wantsPointer()) << "the warrior's video is on screen";
    // The player taps the video while it runs; it ends by itself meanwhile.
    int frames = 0;
    for (; frames < 60 * 10 && overlay.wantsPointer(); ++frames) pointer.frames(1);
    ASSERT_FALSE(overlay.wantsPointer());
    pointer.frames(3);
    pointer.tap(buy);
    EXPECT_EQ(prefs().getInt("CountVideoAdsPlayer"), guarded() ? 1 : 2) << "videos asked for";
}

INSTANTIATE_TEST_SUITE_P(Window, PressGuardTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Guarded" : "Unguarded";
                         });

}  // namespace

#endif  // MF_HAVE_FRONTEND
