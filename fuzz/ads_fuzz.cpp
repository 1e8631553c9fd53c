// The older ads config, taken over the way the game takes it: the input is written as
// ads.json in a data folder with no services.json, and the services settings are
// loaded. Whatever the file holds, every rate stays in [0, 1], every wait in
// [0.01 s, 1 h], the ad event record is the data folder's or none, ads.json is left
// as it was, the services.json made from it reads back the same settings, and no line
// of the log shows the key or a unit id.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/log.h"
#include "fuzz_check.h"
#include "platform/config/services_config.h"

namespace {

void checkRate(double v) { FUZZ_CHECK(v >= 0.0 && v <= 1.0); }
void checkWait(double v) { FUZZ_CHECK(v >= 0.01 && v <= 3600.0); }

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path dir = fuzz::writeInput(platform::kAdsConfigFile, text);
    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    const platform::ServicesConfig services = platform::loadServicesConfig(dir, log);
    const platform::AdsConfig& config = services.ads;

    checkRate(config.local.bannerFillRate);
    checkRate(config.local.interstitialFillRate);
    checkRate(config.local.rewardedFillRate);
    checkWait(config.local.loadSeconds);
    checkWait(config.local.rewardedSeconds);
    checkWait(config.local.interstitialSeconds);
    checkWait(config.local.closeEarlySeconds);
    FUZZ_CHECK(config.local.eventLogPath.empty() || config.local.eventLogPath == dir / platform::kAdsEventLogFile);
    FUZZ_CHECK(fileText(dir / platform::kAdsConfigFile) == text);
    // What was taken over is what the next run reads.
    const platform::ServicesConfig again = platform::loadServicesConfig(dir, log);
    FUZZ_CHECK(platform::composeServicesConfig(again) == platform::composeServicesConfig(services));

    for (const std::string* secret :
         {&config.appKey, &config.rewardedVideoUnit, &config.interstitialUnit, &config.bannerUnit}) {
        // Short values are too likely to appear in a line by chance.
        if (secret->size() < 8) continue;
        for (const eng::Log::Line& line : log.captured()) FUZZ_CHECK(line.text.find(*secret) == std::string::npos);
    }
    return 0;
}
