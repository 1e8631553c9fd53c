#include "game/features/splash/splash_control.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "game/core/game_context.h"
#include "game/core/saved_keys.h"
#include "game/core/scene_names.h"

namespace game {

void SplashControl::start() {
    eng::SettingsStore& prefs = prefsOf(engine());
    // A saved count can be garbage: a negative one counts on from 0, and the
    // largest one stays put rather than overflow.
    const int before = std::max(prefs.getInt(keys::kCountOpenAds, 0), 0);
    const int launches = before < std::numeric_limits<int>::max() ? before + 1 : before;
    prefs.setInt(keys::kCountOpenAds, launches);
    // The tutorial is offered on the first launch only.
    if (launches > 1 && prefs.getInt(keys::kTutorial, 0) == 0) prefs.setInt(keys::kTutorial, 1);
    runAfter(kSplashSeconds, [this] { engine().loadScene(kSceneGame); });
}

}  // namespace game
