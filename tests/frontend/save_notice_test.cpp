// The "Progress can't be saved" strip in a real (off-screen) window: drawn while the settings
// store's commits fail, gone once one succeeds. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include "frontend/save_notice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/settings/settings_store.h"
#include "engine/settings/settings_test_support.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/frame_painter.h"
#include "frontend/support/scene.h"
#include "frontend/support/scripts.h"
#include "frontend/viewport.h"

namespace {

// Counts taken over the notice's area. The tests compare them as shares of the area, so they don't
// depend on the window's size.
struct Strip {
    int strip = 0;    // pixels of the strip's colour
    int letters = 0;  // white pixels
    int area = 0;
};

// What a painted frame shows where the notice goes.
Strip look(frontend_test::Scene& scene, frontend::FramePainter& painter, const frontend::Viewport& viewport) {
    // The frame has to be drawn before the pixels are read back, or the counts would describe the
    // previous picture.
    painter.draw(viewport);
    const frontend_test::Picture pic = scene.read();
    const SDL_Color want = frontend::toSdlColor(frontend::SaveNotice::kColor);
    const eng::Rect r = frontend::SaveNotice::area(viewport.size());
    Strip seen;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            // The area is relative to the viewport, while the picture holds the whole window row
            // by row, so the letterbox offset is added to both coordinates before indexing.
            const uint32_t p = pic[static_cast<size_t>(y + viewport.y) * static_cast<size_t>(scene.width()) +
                                   static_cast<size_t>(x + viewport.x)];
            // A pixel is read as 0xAARRGGBB with alpha ignored: 0xff102030 gives red 16, green 32
            // and blue 48.
            const int red = static_cast<int>((p >> 16) & 0xff), green = static_cast<int>((p >> 8) & 0xff),
                      blue = static_cast<int>(p & 0xff);
            // Each comparison adds 0 or 1. The margin of 2 per channel absorbs small rounding in
            // blending.
            seen.strip += std::abs(red - want.r) <= 2 && std::abs(green - want.g) <= 2 && std::abs(blue - want.b) <= 2;
            seen.letters += red > 220 && green > 220 && blue > 220;
            ++seen.area;
        }
    }
    return seen;
}

TEST(SaveNoticeOutput, ShowsWhileSavingFailsAndGoesOnceItWorks) {
    frontend_test::Scene scene(frontend_test::kBoard);
    ASSERT_TRUE(scene.ok());
    eng::SettingsStore* store = scene.engine().settings();
    ASSERT_NE(store, nullptr);
    // The second connection below opens this path to take the lock, so the store has to be backed
    // by a file.
    ASSERT_FALSE(store->path().empty());
    const frontend::Viewport viewport = frontend::Viewport::letterbox(scene.width(), scene.height());
    scene.engine().setScreenSize(viewport.size());
    frontend::AdOverlay ads(scene.engine());
    frontend::FramePainter painter(scene.renderer(), scene.engine(), ads);

    const Strip saving = look(scene, painter, viewport);
    ASSERT_GT(saving.area, 0);
    // Some of the scene may happen to have the strip's colour, so up to a twentieth of the area is
    // tolerated instead of demanding zero.
    EXPECT_LT(saving.strip, saving.area / 20);

    // Another connection holds the write lock: the next commit fails.
    settings_test::RawDb other(store->path());
    other.exec("BEGIN IMMEDIATE");
    // The changed value gives the store something to commit, and the wait lets the attempt happen
    // while the lock is held.
    scene.run("prefs-set probe int 1\nwait 0.1\n");
    ASSERT_TRUE(store->savingFails());
    const Strip failing = look(scene, painter, viewport);
    // The letters cover part of the strip, so more than half the area in its colour is enough;
    // white has to exceed a fiftieth.
    EXPECT_GT(failing.strip, failing.area / 2);
    EXPECT_GT(failing.letters, failing.area / 50);

    // Ending the transaction releases the lock. Nothing is set again afterwards, so the store has
    // to retry the value it failed to write.
    other.exec("COMMIT");
    scene.run("wait 2\n");
    ASSERT_FALSE(store->savingFails());
    const Strip saved = look(scene, painter, viewport);
    EXPECT_LT(saved.strip, saved.area / 20);
    // Read through the other connection, so the value is known to have reached the database and
    // not just the store's memory.
    EXPECT_EQ(other.value("probe"), "1");
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
