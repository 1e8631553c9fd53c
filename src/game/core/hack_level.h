#pragma once

#include "engine/core/component.h"

namespace game {

// Forces the saved level when placed in a scene (the --level option places it).
class HackLevel : public eng::Cloneable<HackLevel> {
public:
    int LevelHack = 0;
    void start() override;
};

}  // namespace game
