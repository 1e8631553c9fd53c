// The full-screen ad overlays in a real (off-screen) window: the app-open ad and the
// interstitial cover the game with a close button of at least 48 px that closes them.
// Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/ads/ad_overlay.h"

#include <gtest/gtest.h>

#include <optional>

#include "frontend/frame_painter.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"
#include "frontend/viewport.h"
#include "platform/ads/local_mediation_service.h"
#include "platform/appopen/local_app_open_service.h"

namespace {

struct Look {
    double closeRed = 0.0;    // share of the close button's pixels that are its red
    double sameAsGame = 0.0;  // share of the middle band that shows what the game drew
};

// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Red has to be strong and also well
// ahead of the other two: 200,60,60 passes, while white fails because its green and blue are just
// as high.
bool reddish(uint32_t p) {
    const int r = static_cast<int>((p >> 16) & 0xff), g = static_cast<int>((p >> 8) & 0xff),
              b = static_cast<int>(p & 0xff);
    return r > 140 && r > g + 50 && r > b + 50;
}

class AdOverlayOutput : public ::testing::Test {
protected:
    AdOverlayOutput() : scene(frontend_test::kBoard) {}

    void SetUp() override {
        // Stops the setup here if the scene did not start, since everything below needs its engine
        // and renderer.
        ASSERT_TRUE(scene.ok());
        viewport = frontend::Viewport::letterbox(scene.width(), scene.height());
        scene.engine().setScreenSize(viewport.size());
        ads.emplace(scene.engine());
        painter.emplace(scene.renderer(), scene.engine(), *ads);
        // Draws the game before any ad is shown and keeps the picture as the reference that look()
        // compares with.
        painter->draw(viewport);
        game = scene.read();
    }

    Look look() {
        painter->draw(viewport);
        const frontend_test::Picture pic = scene.read();
        // The rect is relative to the viewport, so the loop adds the viewport's offset to find the
        // pixel in the full picture, which is stored row by row.
        const eng::Rect close = frontend::AdOverlay::closeButton(viewport.size());
        Look seen;
        int area = 0;
        for (int y = static_cast<int>(close.y); y < static_cast<int>(close.y + close.height); ++y) {
            for (int x = static_cast<int>(close.x); x < static_cast<int>(close.x + close.width); ++x) {
                seen.closeRed += reddish(pic[static_cast<size_t>(y + viewport.y) * scene.width() + x + viewport.x]);
                ++area;
            }
        }
        seen.closeRed /= area;
        int band = 0;
        // The pixels are in rows, so the middle third of the indexes is a band across the full
        // width. In a 540x960 picture it is rows 320 to 639. Only exactly equal pixels count.
        for (size_t i = pic.size() / 3; i < 2 * pic.size() / 3; ++i, ++band) seen.sameAsGame += pic[i] == game[i];
        seen.sameAsGame /= band;
        return seen;
    }
    // A click on the close button, as the window's input router hands it over.
    void pressClose() {
        const glm::vec2 c = frontend::AdOverlay::closeButton(viewport.size()).center();
        // A failed assertion here leaves only this helper; the calling test carries on and fails
        // at its own checks.
        ASSERT_TRUE(ads->wantsPointer());
        ads->pointerDown(c);
        ads->pointerUp(c);
        // Lets the scene run on after the click before the caller checks that the ad has closed.
        scene.run("frames 2\n");
    }

    // Declared first and so destroyed last: the overlay and the painter are built on its engine
    // and renderer and must go before it.
    frontend_test::Scene scene;
    frontend::Viewport viewport;
    std::optional<frontend::AdOverlay> ads;
    std::optional<frontend::FramePainter> painter;
    frontend_test::Picture game;
};

TEST_F(AdOverlayOutput, TheAppOpenAdCoversTheGameUntilItsCloseButtonIsPressed) {
    auto* appOpen = scene.engine().service<platform::LocalAppOpenService>();
    ASSERT_NE(appOpen, nullptr);
    // Filled by the load callback, which holds a reference to it, so it has to stay alive until
    // the load has finished.
    std::optional<platform::AppOpenAd> ad;
    appOpen->initialize(nullptr);
    scene.run("wait 0.5\n");
    const auto* config = scene.engine().service<platform::ServicesConfig>();
    appOpen->load(config->appOpen.tiers[0].id, platform::ScreenOrientation::Portrait, {},
                  [&](const platform::AppOpenLoadResult& r) { ad = r.ad; });
    // The load answers while this time passes, not within the call itself.
    scene.run("wait 1\n");
    // Two checks: the callback has run, and the ad it delivered is a valid one.
    ASSERT_TRUE(ad && *ad);
    appOpen->show(*ad, nullptr);
    scene.run("frames 1\n");
    ASSERT_TRUE(appOpen->screenState().onScreen);

    const Look shown = look();
    EXPECT_GT(shown.closeRed, 0.3);
    EXPECT_LT(shown.sameAsGame, 0.05) << "the ad covers the game";
    pressClose();
    EXPECT_FALSE(appOpen->screenState().onScreen);
    EXPECT_FALSE(ads->wantsPointer());
    // Asks for half the band rather than all of it, because the game has run on since the
    // reference picture was taken.
    EXPECT_GT(look().sameAsGame, 0.5) << "the game shows again";
}

TEST_F(AdOverlayOutput, TheInterstitialCoversTheGameUntilItsCloseButtonIsPressed) {
    auto* mediation = scene.engine().service<platform::LocalMediationService>();
    ASSERT_NE(mediation, nullptr);
    // Nothing is loaded by this test, so it depends on the game having an interstitial ready once
    // the scene is up.
    ASSERT_TRUE(mediation->isInterstitialReady()) << "the game's ad manager keeps one loaded";
    mediation->showInterstitial("InterWin");
    scene.run("frames 1\n");
    ASSERT_EQ(mediation->screenState().onScreen, platform::AdOnScreen::Interstitial);
    const Look shown = look();
    EXPECT_GT(shown.closeRed, 0.3);
    EXPECT_LT(shown.sameAsGame, 0.05);
    pressClose();
    // The service itself must report the ad gone, not just the overlay.
    EXPECT_EQ(mediation->screenState().onScreen, platform::AdOnScreen::None);
}

TEST(AdOverlayLayout, TheCloseButtonIsAtLeast48PixelsInAnyWindow) {
    for (const glm::vec2 size :
         {glm::vec2(540, 960), glm::vec2(270, 480), glm::vec2(180, 320), glm::vec2(1080, 1920)}) {
        // The smallest window is the hard case: at a width of 180 the 48 pixels are more than a
        // quarter of it, and the button must still end inside the right edge.
        const eng::Rect r = frontend::AdOverlay::closeButton(size);
        EXPECT_GE(r.width, 48.0f) << size.x;
        EXPECT_GE(r.height, 48.0f) << size.x;
        EXPECT_LE(r.x + r.width, size.x) << "inside the window";
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
