// When the window draws a frame whole, in part or not at all.
#ifdef MF_HAVE_FRONTEND

#include "frontend/pacing/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using frontend::FramePacer;
using frontend::PixelRect;
using frontend::Viewport;

const Viewport kViewport{0, 0, 540, 960};
const PixelRect kHero{100, 200, 150, 260};

// One frame of a scene with the sky and one hero, the hero drawn as `hero`.
FramePacer::Decision frame(FramePacer& pacer, uint64_t hero, double now, const Viewport& viewport = kViewport) {
    frontend::FrameRecord& r = pacer.next();
    r.clear();
    r.addItem(1, {0, 0, viewport.width, viewport.height});
    r.addItem(hero, kHero);
    return pacer.decide(viewport, now);
}

TEST(FramePacer, DrawsWholeFirstThenOnlyWhatChanged) {
    FramePacer pacer(true);
    const auto first = frame(pacer, 7, 0.0);
    EXPECT_TRUE(first.draw);
    EXPECT_FALSE(first.clip);
    EXPECT_FALSE(frame(pacer, 7, 0.1).draw);  // nothing new: not drawn
    const auto moved = frame(pacer, 8, 0.2);
    ASSERT_TRUE(moved.draw);
    ASSERT_TRUE(moved.clip);
    EXPECT_EQ(*moved.clip, kHero);
    EXPECT_EQ(pacer.wholeFrames(), 1u);
    EXPECT_EQ(pacer.partFrames(), 1u);
    EXPECT_EQ(pacer.skippedFrames(), 1u);
}

TEST(FramePacer, DrawsWholeWhenThePictureMayBeStale) {
    const struct {
        const char* what;
        bool invalidate;
        Viewport viewport;
        double now;
    } cases[] = {
        {"the window said so (shown, exposed, resized)", true, kViewport, 0.2},
        {"the viewport moved", false, Viewport{10, 0, 540, 960}, 0.2},
        {"the last whole frame is old", false, kViewport, FramePacer::kWholeEvery + 0.1},
        {"the clock went back", false, kViewport, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(true);
        frame(pacer, 7, 0.0);
        frame(pacer, 7, 0.1);
        if (c.invalidate) pacer.invalidate();
        const auto d = frame(pacer, 7, c.now, c.viewport);
        EXPECT_TRUE(d.draw);
        EXPECT_FALSE(d.clip);
    }
}

TEST(FramePacer, ARendererThatLosesItsPictureGetsWholeFramesOrNone) {
    FramePacer pacer(false);
    frame(pacer, 7, 0.0);
    EXPECT_FALSE(frame(pacer, 7, 0.1).draw);
    const auto moved = frame(pacer, 8, 0.2);
    EXPECT_TRUE(moved.draw);
    EXPECT_FALSE(moved.clip);
}

TEST(FramePacer, ChangesOutsideThePictureAreNotDrawn) {
    FramePacer pacer(true);
    frame(pacer, 7, 0.0);
    frontend::FrameRecord& r = pacer.next();
    r.clear();
    r.addItem(1, {0, 0, 540, 960});
    r.addItem(7, kHero);
    r.addItem(99, {600, 0, 700, 50});  // right of the viewport
    EXPECT_FALSE(pacer.decide(kViewport, 0.1).draw);
}

// Heroes breathing on an untouched board are looked at every other frame; input or
// a bigger change brings every frame back.
TEST(FramePacer, AQuietSceneIsLookedAtEveryOtherFrame) {
    FramePacer pacer(true);
    double now = 0.0;
    uint64_t hero = 7;
    // One frame: looked at or not, and drawn in part when looked at (the hero moves).
    auto step = [&](bool big = false) {
        now += 1.0 / 60.0;
        if (!pacer.wantsFrame(now)) return false;
        frontend::FrameRecord& r = pacer.next();
        r.clear();
        r.addItem(big ? 1000 + hero : 1, {0, 0, 540, 960});
        r.addItem(++hero, kHero);
        EXPECT_TRUE(pacer.decide(kViewport, now).draw);
        return true;
    };
    auto looked = [&](int frames, bool big = false) {
        int n = 0;
        for (int i = 0; i < frames; ++i) n += step(big) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(looked(50), 50);  // within a second of the start (the last input)
    looked(20);
    // Half (one more when the periodic whole frame falls in them).
    EXPECT_NEAR(looked(60), 30, 1);
    pacer.noteInput(now);
    EXPECT_EQ(looked(50), 50);
    looked(20);
    EXPECT_NEAR(looked(60), 30, 1);  // quiet again a second after the input
    // The whole picture changing: seen at most a frame late, then every frame.
    looked(2, true);
    EXPECT_EQ(looked(20, true), 20);
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
