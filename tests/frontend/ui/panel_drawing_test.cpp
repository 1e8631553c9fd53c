// Full-screen panels as the front end draws them on SDL's software renderer, with the
// painter drawing the dim, the windows, pictures, texts and the turned wheel on the
// CPU, against the same frames drawn by SDL alone: every pixel the same, whole
// frames and the window's paced frames (only what changed drawn again) alike.
// Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <string>

#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/pacing/paced_presenter.h"
#include "frontend/raster/soft_target.h"
#include "frontend/support/scene.h"

namespace {

using frontend_test::differing;
using frontend_test::Picture;
using frontend_test::Scene;

const char* const kStart =
    "seed 3\n"
    "prefs-set FirstGame int 1\n"
    "prefs-set Tutorial int 1\n"
    "prefs-set mCoin string 1200\n"
    "prefs-set NumberTurnSpin int 1\n";

const char* const kSpinTurning =
    "prefs-set ListContainerPlayer string 2,0,near,1_1,0,far,0\n"
    "load SceneGame\nwait 1\npress PressSpinLucky\nframes 2\npress TurnWheel\nwait 2.3\n";

// The frame painter as the window has it, and one leaving all 2-D drawing to SDL.
struct Painters {
    explicit Painters(Scene& scene)
        : ads(scene.engine()),
          cpu(scene.renderer(), scene.engine(), ads),
          sdl(scene.renderer(), scene.engine(), ads),
          presenter(scene.renderer(), cpu, true, [] { return 0.0; }) {  // never quiet
        scene.engine().setScreenSize(viewport.size());
        sdl.setCpuDrawing(false);
    }
    frontend::AdOverlay ads;
    frontend::FramePainter cpu;
    frontend::FramePainter sdl;
    frontend::PacedPresenter presenter;
    frontend::Viewport viewport = frontend::Viewport::letterbox(540, 960);
};

// The frame drawn whole by one painter, twice over so the second is drawn from what
// the first kept.
Picture drawWhole(Scene& scene, frontend::FramePainter& painter) {
    Picture pic;
    for (int i = 0; i < 2; ++i) {
        scene.paintOver(0xff00ffu);
        painter.draw(frontend::Viewport::letterbox(540, 960));
        pic = scene.read();
        painter.endFrame();
    }
    return pic;
}

struct PanelCase {
    const char* name;
    const char* script;  // after kStart
};

const PanelCase kPanels[] = {
    {"main_screen", "load SceneGame\nwait 1\n"},
    {"lucky_spin_turning", kSpinTurning},
    {"spin_prize", "load SceneGame\nwait 1\npress PressSpinLucky\nframes 2\npress TurnWheel\nwait 7\n"},
    {"settings", "load SceneGame\nwait 1\npress PressSetting\nframes 2\n"},
    {"daily_gift", "load SceneGame\nwait 1\npress PressDailyGift\nframes 2\n"},
    {"album",
     "prefs-set ListUnlockedPlayerNear string 0,1,2,3\n"
     "load SceneGame\nwait 1\npress PressMyCard\nframes 2\n"},
    {"unlock",
     "prefs-set ListContainerPlayer string 2,0,near,0\nprefs-set ListUnlockedPlayerNear string 0\n"
     "load SceneGame\nwait 1\npress PressCreatePlayerNear\ndrag-cell 1 0 2 0\nframes 2\n"},
    {"won_the_multiplier_turning",
     "prefs-set ListContainerPlayer string 1,0,near,3_2,0,near,3_3,0,far,3\n"
     "load SceneGame\nwait 1\npress PressFight\nwait 8\n"},
    {"lost",
     "prefs-set level int 4\nprefs-set ListContainerPlayer string 2,2,near,0\n"
     "load SceneGame\nwait 1\npress PressFight\nwait 30\n"},
};

class PanelDrawing : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelDrawing, CpuDrawnFrameIsSdlsOwn) {
    Scene scene(std::string(kStart) + GetParam().script);
    ASSERT_TRUE(scene.ok());
    Painters p(scene);
    ASSERT_TRUE(frontend::softTarget(scene.renderer(), nullptr).has_value())
        << "the renderer's picture is out of the CPU's reach: nothing here would be tested";
    const Picture bySdl = drawWhole(scene, p.sdl);
    const Picture byCpu = drawWhole(scene, p.cpu);
    EXPECT_EQ(differing(byCpu, bySdl), 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelDrawing, testing::ValuesIn(kPanels),
                         [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

// The turning wheel in a window: each frame only the damaged part is drawn again, on
// the CPU, over what the last frame left; the picture must be SDL's whole frame.
TEST(PanelPacedDrawing, FramesOfTheTurningWheelAreSdlsOwn) {
    Scene scene(std::string(kStart) + kSpinTurning);
    ASSERT_TRUE(scene.ok());
    Painters p(scene);
    constexpr int kFrames = 12;
    for (int f = 0; f < kFrames; ++f) {
        scene.engine().runFrame();
        p.presenter.present(p.viewport);
        const Picture shown = scene.read();
        p.sdl.draw(p.viewport);
        const Picture right = scene.read();
        ASSERT_EQ(differing(shown, right), 0) << "frame " << f;
        p.cpu.endFrame();
        p.sdl.endFrame();
    }
    EXPECT_GE(p.presenter.pacer().partFrames(), static_cast<uint64_t>(kFrames - 1));
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
