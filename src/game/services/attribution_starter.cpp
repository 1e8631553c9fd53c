/*
 * Passes the scene-set key and id to the attribution service, or does nothing without one.
 */
#include "game/services/attribution_starter.h"

#include "engine/core/engine.h"
#include "platform/attribution/attribution_service.h"

namespace game {

void AttributionStarter::start() {
    if (auto* service = engine().service<platform::AttributionService>()) service->start(devKey, appId);
}

}  // namespace game
