#pragma once

#include "engine/core/component.h"

namespace game {

// Gives the skills' explosion effect its lifetime: the object removes itself 2 s
// after it starts.
class EffectExplosionControl : public eng::Cloneable<EffectExplosionControl> {
public:
    static constexpr double kLifetime = 2.0;

    void start() override;
};

}  // namespace game
