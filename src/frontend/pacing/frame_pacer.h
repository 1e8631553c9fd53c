#pragma once

#include <cstdint>
#include <optional>

#include "frontend/pacing/frame_record.h"
#include "frontend/viewport.h"

namespace frontend {

// Decides, frame by frame, what of the picture to draw again. The game steps every
// frame whatever is decided; only drawing and presenting are left out.
//
// Each frame is first recorded (FramePainter::record) and compared with the last
// one: an unchanged frame is not drawn or presented at all, and when the picture
// stays between presents (SDL's software renderer, which draws into the window's
// own framebuffer) only the damaged pixels are drawn again. With a renderer that
// loses its picture at each present (GL) a changed frame is drawn whole.
//
// The whole picture is drawn at the first frame, after invalidate() (the window was
// shown, exposed or resized), when the viewport changes, and at least every
// kWholeEvery seconds, which bounds how long anything drawn from state the record
// cannot see (a texture changed in place) could stay stale.
//
// A quiet scene (no input for kQuietAfter seconds, and the last change drawn was
// small: heroes breathing on the board) is looked at every other frame only, so
// its idle motion is drawn at half the rate. Any input, any bigger change (a fight,
// a panel) and the rate is full again at once.
class FramePacer {
public:
    static constexpr double kWholeEvery = 5.0;
    static constexpr double kQuietAfter = 1.0;
    static constexpr double kQuietShare = 0.25;  // of the viewport's pixels

    // Whether to record (and so maybe draw) this frame at all.
    bool wantsFrame(double now);
    // The player touched, moved the pointer or pressed a key.
    void noteInput(double now) { lastInput_ = now; }

    explicit FramePacer(bool pictureKept) : pictureKept_(pictureKept) {}

    // Where this frame is recorded, before decide().
    FrameRecord& next() { return records_[1 - last_]; }

    struct Decision {
        bool draw = false;
        std::optional<PixelRect> clip;  // viewport pixels to draw; none: the whole output
    };
    // The decision for the frame just recorded; `now` is real time in seconds.
    Decision decide(const Viewport& viewport, double now);

    void invalidate() { whole_ = true; }

    // Frames decided so far: drawn whole, drawn in part, not drawn (recorded or not).
    uint64_t wholeFrames() const { return wholeFrames_; }
    uint64_t partFrames() const { return partFrames_; }
    uint64_t skippedFrames() const { return skippedFrames_; }

private:
    bool pictureKept_;
    bool whole_ = true;
    FrameRecord records_[2];
    int last_ = 0;
    Viewport viewport_{};
    double lastWhole_ = 0.0;
    double lastInput_ = 0.0;
    bool lastChangeSmall_ = false;
    bool rested_ = false;
    uint64_t wholeFrames_ = 0;
    uint64_t partFrames_ = 0;
    uint64_t skippedFrames_ = 0;
};

}  // namespace frontend
