#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// Starts the attribution service (the engine's platform::AttributionService) with
// the developer key and app id when it starts. Its ad-revenue module is started by
// AdsManager. Built into the splash scene, where every launch begins.
class AttributionStarter : public eng::Cloneable<AttributionStarter> {
public:
    // Scene-set from the services settings (never logged).
    std::string devKey;
    std::string appId;

    void start() override;
};

}  // namespace game
