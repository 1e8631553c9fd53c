#include "game/scenes/build_ads.h"

#include "game/services/ads_manager.h"
#include "platform/ads/ads_config.h"

namespace game {

eng::ComponentRef<AdsManager> buildAdsManager(eng::Engine& engine) {
    eng::ObjectRef object = engine.createObject("AdsManager");
    auto& ads = object->addComponent<AdsManager>();
    if (const platform::AdsConfig* config = engine.service<platform::AdsConfig>()) {
        ads.appKey = config->appKey;
        ads.rewardedVideoAdUnit = config->rewardedVideoUnit;
        ads.interstitialAdUnit = config->interstitialUnit;
        ads.bannerAdUnit = config->bannerUnit;
    }
    return ads.refAs<AdsManager>();
}

}  // namespace game
