// What the frame painter leaves on SDL's software renderer: a frame covers the
// whole output, the bars around the game included. Needs the front end linked into
// the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/frame_painter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "frontend/ads/ad_overlay.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"
#include "frontend/viewport.h"

namespace {

// The whole output after a frame painted over a picture of one colour: any pixel
// still that colour was never drawn.
int untouched(frontend_test::Scene& scene, const frontend::Viewport& viewport) {
    constexpr uint32_t kMark = 0xff00ffu;
    frontend::AdOverlay ads(scene.engine());
    frontend::FramePainter painter(scene.renderer(), scene.engine(), ads);
    scene.engine().setScreenSize(viewport.size());
    scene.paintOver(kMark);
    painter.draw(viewport);
    int n = 0;
    for (uint32_t p : scene.read()) n += p == kMark ? 1 : 0;
    return n;
}

struct Window {
    int width;
    int height;
};

TEST(FramePainterOutput, CoversTheWholeWindowBarsIncluded) {
    // Wider than the game (bars left and right), taller (above and below), and a
    // size whose sky bands are not whole pixels tall.
    const Window table[] = {{700, 960}, {540, 1100}, {601, 1001}};
    for (const Window& w : table) {
        frontend_test::Scene scene(frontend_test::kBoard, w.width, w.height);
        ASSERT_TRUE(scene.ok());
        const frontend::Viewport viewport = frontend::Viewport::letterbox(w.width, w.height);
        EXPECT_EQ(untouched(scene, viewport), 0) << w.width << " x " << w.height;
        // The bars keep their own colour: a pixel near the output's top-left corner
        // is in a bar whenever there is one.
        if (viewport.x > 0 || viewport.y > 0) {
            EXPECT_EQ(scene.read()[static_cast<size_t>(w.width) + 1], 0x0c0c12u) << w.width << " x " << w.height;
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
