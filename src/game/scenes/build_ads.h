#pragma once

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"

namespace game {

class AdsManager;

// The "AdsManager" object. Every load of a game scene builds one: the first
// becomes the instance and survives loads, later copies remove themselves. The
// app key and ad units come from the engine service platform::AdsConfig (the ads
// settings the app read from services.json) when one is registered, else stay empty.
eng::ComponentRef<AdsManager> buildAdsManager(eng::Engine& engine);

// The "AppOpenAdLauncher" object, with the app-open ad units of the engine service
// platform::ServicesConfig (empty without one). The first survives loads, later
// copies remove themselves.
void buildAppOpenAdLauncher(eng::Engine& engine);

// The "AttributionStarter" object, with the attribution service's developer key and
// app id of platform::ServicesConfig (empty without one).
void buildAttributionStarter(eng::Engine& engine);

}  // namespace game
