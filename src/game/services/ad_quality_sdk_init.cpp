/*
 * Writes the two possible outcomes of the ad-quality start-up to the log, with the error's name
 * and message on failure.
 */
#include "game/services/ad_quality_sdk_init.h"

#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace game {

void AdQualitySdkInit::adQualitySdkInitSuccess() { log_.info("AdQualitySdkInit: adQualitySdkInitSuccess"); }

void AdQualitySdkInit::adQualitySdkInitFailed(platform::AdQualityInitError error, const std::string& errorMessage) {
    // shownText prepares the service's message before it joins the line.
    log_.info("AdQualitySdkInit: adQualitySdkInitFailed " + std::string(platform::adQualityInitErrorName(error)) +
              ", " + eng::shownText(errorMessage));
}

}  // namespace game
