/*
 * Creates the scene objects for ads, app-open ads and attribution, and copies their ids from
 * configuration services found on the engine. Those services must be registered before the
 * builders run, since the ids are copied only here; without them the fields keep their initial
 * values.
 */
#include "game/scenes/build_ads.h"

#include "game/services/ads_manager.h"
#include "game/services/app_open_ad_launcher.h"
#include "game/services/attribution_starter.h"
#include "platform/ads/ads_config.h"
#include "platform/config/services_config.h"

namespace game {

eng::ComponentRef<AdsManager> buildAdsManager(eng::Engine& engine) {
    eng::ObjectRef object = engine.createObject("AdsManager");
    auto& ads = object->addComponent<AdsManager>();
    // The ids are assigned after addComponent returns, so code that addComponent itself runs does
    // not see them yet.
    if (const platform::AdsConfig* config = engine.service<platform::AdsConfig>()) {
        ads.appKey = config->appKey;
        ads.rewardedVideoAdUnit = config->rewardedVideoUnit;
        ads.interstitialAdUnit = config->interstitialUnit;
        ads.bannerAdUnit = config->bannerUnit;
    }
    // Refers to the component built by this call, which on a later scene load is not the surviving
    // instance.
    return ads.refAs<AdsManager>();
}

void buildAppOpenAdLauncher(eng::Engine& engine) {
    auto& launcher = engine.createObject("AppOpenAdLauncher")->addComponent<AppOpenAdLauncher>();
    if (const platform::ServicesConfig* config = engine.service<platform::ServicesConfig>()) {
        // Tiers are matched by position, so the configuration must hold at least three, in the
        // intended order.
        launcher.ID_TIER_1 = config->appOpen.tiers[0].id;
        launcher.ID_TIER_2 = config->appOpen.tiers[1].id;
        launcher.ID_TIER_3 = config->appOpen.tiers[2].id;
    }
}

void buildAttributionStarter(eng::Engine& engine) {
    auto& starter = engine.createObject("AttributionStarter")->addComponent<AttributionStarter>();
    if (const platform::ServicesConfig* config = engine.service<platform::ServicesConfig>()) {
        starter.devKey = config->attribution.devKey;
        starter.appId = config->attribution.appId;
    }
}

}  // namespace game
