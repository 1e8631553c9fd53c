#pragma once

#include "engine/core/component.h"

namespace game {

// The splash scene's one component. When it starts it counts the launch
// ("CountOpenAds"), marks the first-run tutorial as done from the second launch on
// when it was never finished, and loads "SceneGame" kSplashSeconds later.
class SplashControl : public eng::Cloneable<SplashControl> {
public:
    static constexpr double kSplashSeconds = 6.0;

    void start() override;
};

}  // namespace game
