#pragma once

#include <string>

#include "platform/adquality/ad_quality_service.h"

namespace eng {
class Log;
}

namespace game {

// The ad-quality service's start-up listener: writes how the start went to the
// debug log, and nothing more. Its callbacks arrive on the service's thread.
class AdQualitySdkInit final : public platform::AdQualityInitListener {
public:
    explicit AdQualitySdkInit(eng::Log& log) : log_(log) {}

    void adQualitySdkInitSuccess() override;
    void adQualitySdkInitFailed(platform::AdQualityInitError error, const std::string& errorMessage) override;

private:
    eng::Log& log_;
};

}  // namespace game
