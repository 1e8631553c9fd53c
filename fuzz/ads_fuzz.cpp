// The ads config, read the way the game reads it: the input is written as ads.json in
// an empty data folder and loaded. Whatever the file holds, every rate stays in [0, 1],
// every wait in [0.01 s, 1 h], the event record is the data folder's or none, the
// file is left as it was, and no line of the log shows the key or a unit id.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "fuzz_check.h"
#include "platform/ads/ads_config.h"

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
    const platform::AdsConfig config = platform::loadAdsConfig(dir, log);

    checkRate(config.local.bannerFillRate);
    checkRate(config.local.interstitialFillRate);
    checkRate(config.local.rewardedFillRate);
    checkWait(config.local.loadSeconds);
    checkWait(config.local.rewardedSeconds);
    checkWait(config.local.interstitialSeconds);
    checkWait(config.local.closeEarlySeconds);
    FUZZ_CHECK(config.local.eventLogPath.empty() || config.local.eventLogPath == dir / platform::kAdsEventLogFile);
    FUZZ_CHECK(fileText(dir / platform::kAdsConfigFile) == text);

    for (const std::string* secret :
         {&config.appKey, &config.rewardedVideoUnit, &config.interstitialUnit, &config.bannerUnit}) {
        // Short values are too likely to appear in a line by chance.
        if (secret->size() < 8) continue;
        for (const eng::Log::Line& line : log.captured()) FUZZ_CHECK(line.text.find(*secret) == std::string::npos);
    }
    return 0;
}
