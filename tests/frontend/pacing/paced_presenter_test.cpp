// The window's paced drawing against whole frames: after every frame the screen
// must be exactly what drawing that frame whole gives, however little was drawn.
#ifdef MF_HAVE_FRONTEND

#include "frontend/pacing/paced_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"

namespace {

using frontend_test::differing;
using frontend_test::Scene;

// A paced painter and a plain one over the same scene and output.
struct Painters {
    explicit Painters(Scene& scene)
        : ads(scene.engine()),
          paced(scene.renderer(), scene.engine(), ads),
          presenter(scene.renderer(), paced, true, [] { return 0.0; }),  // never quiet
          whole(scene.renderer(), scene.engine(), ads) {
        scene.engine().setScreenSize(viewport.size());
    }
    frontend::AdOverlay ads;
    frontend::FramePainter paced;
    frontend::PacedPresenter presenter;
    frontend::FramePainter whole;
    frontend::Viewport viewport = frontend::Viewport::letterbox(540, 960);
};

// Runs `frames` frames (with `between` before each), checking each paced picture
// against the whole frame; returns the first frame that differs, or -1.
int firstWrongFrame(Scene& scene, Painters& p, int frames, const std::function<void(int)>& between = {}) {
    for (int f = 0; f < frames; ++f) {
        if (between) between(f);
        scene.engine().runFrame();
        p.presenter.present(p.viewport);
        const frontend_test::Picture shown = scene.read();
        p.whole.draw(p.viewport);
        const frontend_test::Picture right = scene.read();
        if (differing(shown, right) != 0) {
            int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
            for (size_t i = 0; i < shown.size(); ++i) {
                if (shown[i] == right[i]) continue;
                const int x = static_cast<int>(i % 540), y = static_cast<int>(i / 540);
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
            ADD_FAILURE() << differing(shown, right) << " pixels wrong at frame " << f << " in " << x0 << "," << y0
                          << " .. " << x1 << "," << y1 << " (" << p.presenter.pacer().partFrames() << " part frames)";
            return f;
        }
        p.paced.endFrame();
        p.whole.endFrame();
    }
    return -1;
}

TEST(PacedPresenter, PartFramesGiveTheWholePicture) {
    const struct {
        const char* what;
        const char* script;
        int frames;
    } cases[] = {
        {"heroes standing on the board", frontend_test::kBoard, 40},
        {"a fight with shots and falling units", frontend_test::kBattle, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(c.script);
        ASSERT_TRUE(scene.ok());
        Painters p(scene);
        EXPECT_EQ(firstWrongFrame(scene, p, c.frames), -1);
        // Only the first frame (and the ones the stale-picture bound forces) is whole.
        EXPECT_GT(p.presenter.pacer().partFrames() + p.presenter.pacer().skippedFrames(),
                  static_cast<uint64_t>(c.frames) / 2);
    }
}

TEST(PacedPresenter, ButtonsTextsAndNewHeroesAreDrawnWhereTheyChange) {
    Scene scene(frontend_test::kBoard);
    ASSERT_TRUE(scene.ok());
    Painters p(scene);
    // A buy changes the coins, the price and the board; a press shades the button.
    EXPECT_EQ(firstWrongFrame(scene, p, 30,
                              [&](int f) {
                                  if (f == 5) scene.run("prefs-set mCoin string 5000\n");
                                  if (f == 10 || f == 20) scene.run("press PressCreatePlayerNear\n");
                              }),
              -1);
    EXPECT_GT(p.presenter.pacer().partFrames(), 0u);
}

TEST(PacedPresenter, AStillSceneIsNotDrawnAgain) {
    Scene scene(frontend_test::kBoard);
    ASSERT_TRUE(scene.ok());
    Painters p(scene);
    EXPECT_TRUE(p.presenter.present(p.viewport));
    // Nothing stepped: nothing new to show.
    for (int f = 0; f < 5; ++f) EXPECT_FALSE(p.presenter.present(p.viewport));
    EXPECT_EQ(p.presenter.pacer().skippedFrames(), 5u);
    // The window exposed again: drawn whole.
    p.presenter.invalidate();
    EXPECT_TRUE(p.presenter.present(p.viewport));
    EXPECT_EQ(p.presenter.pacer().wholeFrames(), 2u);
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
