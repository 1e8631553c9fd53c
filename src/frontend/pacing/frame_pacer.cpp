#include "frontend/pacing/frame_pacer.h"

namespace frontend {

bool FramePacer::wantsFrame(double now) {
    const bool quiet = !whole_ && lastChangeSmall_ && now - lastInput_ >= kQuietAfter && now >= lastInput_;
    if (!quiet || rested_) {
        rested_ = false;
        return true;
    }
    rested_ = true;
    ++skippedFrames_;
    return false;
}

FramePacer::Decision FramePacer::decide(const Viewport& viewport, double now) {
    const FrameRecord& before = records_[last_];
    const FrameRecord& record = records_[1 - last_];
    if (viewport != viewport_ || now - lastWhole_ >= kWholeEvery || now < lastWhole_) whole_ = true;
    Decision d;
    if (whole_) {
        d.draw = true;
    } else if (const auto damage = record.damage(before)) {
        d.draw = true;
        const PixelRect inside = damage->clipped({0, 0, viewport.width, viewport.height});
        const double area = static_cast<double>(inside.x1 - inside.x0) * static_cast<double>(inside.y1 - inside.y0);
        lastChangeSmall_ = area <= kQuietShare * viewport.width * viewport.height;
        if (pictureKept_ && !inside.empty()) d.clip = inside;
        if (inside.empty()) d.draw = false;  // all of it outside the picture
    }
    // The record just made is what the screen shows from now on, drawn or not (an
    // undrawn one is the same picture).
    last_ = 1 - last_;
    if (!d.draw) {
        ++skippedFrames_;
    } else if (d.clip) {
        ++partFrames_;
    } else {
        lastChangeSmall_ = false;
        ++wholeFrames_;
        whole_ = false;
        viewport_ = viewport;
        lastWhole_ = now;
    }
    return d;
}

}  // namespace frontend
