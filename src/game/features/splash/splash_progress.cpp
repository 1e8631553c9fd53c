/*
 * Sets the bar from the time elapsed since start rather than by adding up frames, and holds it at
 * full afterwards.
 */
#include "game/features/splash/splash_progress.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/features/splash/splash_control.h"

namespace game {

void SplashProgress::start() {
    startedAt_ = engine().time().time();
    // Sets the fill at once, without waiting for the first update.
    update();
}

void SplashProgress::update() {
    eng::UiImage* fill = Fill.get();
    if (fill == nullptr) return;
    const double done = (engine().time().time() - startedAt_) / SplashControl::kSplashSeconds;
    fill->fillAmount = static_cast<float>(std::clamp(done, 0.0, 1.0));
}

}  // namespace game
