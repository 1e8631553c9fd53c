// The services settings, read the way the game reads them: the input is written as
// services.json in an empty data folder and loaded. Whatever the file holds, every
// rate stays in [0, 1], every wait in [0.01 s, 1 h], every revenue in [0, 1000] or
// none, the paid value in [0, 10^9], every text within 256 bytes, the record files
// are the data folder's or none, the file is left as it was, the settings written
// back out read back the same, and no line of the log shows a key or an ad-unit id.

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
void checkRevenue(const std::optional<double>& v) { FUZZ_CHECK(!v || (*v >= 0.0 && *v <= 1000.0)); }
void checkRecord(const std::filesystem::path& p, const std::filesystem::path& dir, const char* name) {
    FUZZ_CHECK(p.empty() || p == dir / name);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path dir = fuzz::writeInput(platform::kServicesConfigFile, text);
    eng::Log log;
    log.setEchoToStderr(false);
    log.startCapture();
    const platform::ServicesConfig c = platform::loadServicesConfig(dir, log);

    for (double rate : {c.ads.local.bannerFillRate, c.ads.local.interstitialFillRate, c.ads.local.rewardedFillRate,
                        c.appOpen.tiers[0].fillRate, c.appOpen.tiers[1].fillRate, c.appOpen.tiers[2].fillRate,
                        c.appOpen.presentFailRate}) {
        checkRate(rate);
    }
    for (double wait :
         {c.ads.local.initSeconds, c.ads.local.loadSeconds, c.ads.local.rewardedSeconds,
          c.ads.local.interstitialSeconds, c.ads.local.closeEarlySeconds, c.appOpen.initSeconds, c.appOpen.loadSeconds,
          c.appOpen.showSeconds, c.analytics.checkSeconds, c.adQuality.initSeconds}) {
        checkWait(wait);
    }
    checkRevenue(c.ads.local.bannerRevenue);
    checkRevenue(c.ads.local.interstitialRevenue);
    checkRevenue(c.ads.local.rewardedRevenue);
    FUZZ_CHECK(c.appOpen.paidMicros >= 0 && c.appOpen.paidMicros <= 1'000'000'000);
    const std::string* secrets[] = {&c.ads.appKey,          &c.ads.rewardedVideoUnit, &c.ads.interstitialUnit,
                                    &c.ads.bannerUnit,      &c.appOpen.tiers[0].id,   &c.appOpen.tiers[1].id,
                                    &c.appOpen.tiers[2].id, &c.attribution.devKey,    &c.attribution.appId};
    for (const std::string* t : secrets) FUZZ_CHECK(t->size() <= 256);
    FUZZ_CHECK(c.ads.local.country.size() <= 256);
    checkRecord(c.ads.local.eventLogPath, dir, platform::kAdsEventLogFile);
    checkRecord(c.appOpen.recordPath, dir, platform::kAppOpenRecordFile);
    checkRecord(c.analytics.recordPath, dir, platform::kAnalyticsRecordFile);
    checkRecord(c.adQuality.recordPath, dir, platform::kAdQualityRecordFile);
    FUZZ_CHECK(fileText(dir / platform::kServicesConfigFile) == text);

    // Written out and read again, the settings are the same.
    const std::string composed = platform::composeServicesConfig(c);
    const std::filesystem::path again = fuzz::writeInput(platform::kServicesConfigFile, composed);
    FUZZ_CHECK(platform::composeServicesConfig(platform::loadServicesConfig(again, log)) == composed);

    for (const std::string* secret : secrets) {
        // Short values are too likely to appear in a line by chance.
        if (secret->size() < 8) continue;
        for (const eng::Log::Line& line : log.captured()) FUZZ_CHECK(line.text.find(*secret) == std::string::npos);
    }
    return 0;
}
