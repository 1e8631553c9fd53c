/*
 * Reads the ad settings from a JSON file in the data directory into an AdsConfig, starting from
 * built-in defaults and overwriting only the fields that hold usable values. loadAdsConfig tells
 * three cases apart: a missing file is created with the defaults, an unreadable or malformed one
 * is logged and left as it is, and a good one goes field by field through readText, readNumber and
 * readLocal. A bad value costs only its own field; the others are still read.
 */
#include "platform/ads/ads_config.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/files/data_file.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace platform {

namespace {

using nlohmann::json;

// The numbers come from a fresh LocalAdsOptions, so the written file says what the built-in
// defaults do. initSeconds, the reward, the revenues and the country are not offered here, and
// readLocal does not read them either.
json defaultFile() {
    const LocalAdsOptions d;
    return json{{"appKey", ""},
                {"adUnits", {{"rewardedVideo", ""}, {"interstitial", ""}, {"banner", ""}}},
                {"local",
                 {{"seed", d.seed},
                  {"bannerFillRate", d.bannerFillRate},
                  {"interstitialFillRate", d.interstitialFillRate},
                  {"rewardedFillRate", d.rewardedFillRate},
                  {"loadSeconds", d.loadSeconds},
                  {"rewardedSeconds", d.rewardedSeconds},
                  {"interstitialSeconds", d.interstitialSeconds},
                  {"closeEarlySeconds", d.closeEarlySeconds},
                  {"eventLog", true}}}};
}

std::string shownPath(const std::filesystem::path& file) { return eng::shownText(file.string(), eng::kShownPathLimit); }

void writeDefault(const std::filesystem::path& file, eng::Log& log) {
    // Created here and only if nothing took the name since it was found missing.
    eng::DataFileOpen out = eng::openDataFile(file, eng::DataFileMode::CreateFresh);
    if (!out.file) {
        log.info("ads settings: cannot create " + shownPath(file) + " (" + out.problem + "); using built-in defaults");
        return;
    }
    const std::string text = defaultFile().dump(2) + '\n';
    // A short count and -1 both differ from the size, so either is logged. The caller returns its
    // defaults in any case and needs no result from here.
    if (::write(out.file.fd(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        log.info("ads settings: cannot write " + shownPath(file) + "; using built-in defaults");
    }
}

// Reads a text field; anything but a string keeps the default.
void readText(const json& obj, const char* field, std::string& out, eng::Log& log) {
    auto it = obj.find(field);
    if (it == obj.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        // The log names the field and not its value, which may be a key or a unit id.
        log.info(std::string("ads settings: \"") + field + "\" is not text; left empty");
    }
}

// Reads a number in [lo, hi]; anything else keeps the default.
void readNumber(const json& obj, const char* field, double lo, double hi, double& out, eng::Log& log) {
    auto it = obj.find(field);
    if (it == obj.end()) return;
    // is_number has to come first, because get<double> throws on other types. Both bounds count as
    // in range: a fill rate of 1.0 is taken, while 1.5 is logged and leaves the default.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
        log.info(std::string("ads settings: \"") + field + "\" is not a number in range; using the default");
        return;
    }
    out = it->get<double>();
}

void readLocal(const json& local, const std::filesystem::path& dataDir, LocalAdsOptions& o, eng::Log& log) {
    if (auto it = local.find("seed"); it != local.end()) {
        // Takes 7 but neither -7 nor 7.0, which the parser stores as signed and floating-point
        // numbers.
        if (it->is_number_unsigned()) {
            o.seed = it->get<uint64_t>();
        } else {
            log.info("ads settings: \"seed\" is not a whole number; using the default");
        }
    }
    readNumber(local, "bannerFillRate", 0.0, 1.0, o.bannerFillRate, log);
    readNumber(local, "interstitialFillRate", 0.0, 1.0, o.interstitialFillRate, log);
    readNumber(local, "rewardedFillRate", 0.0, 1.0, o.rewardedFillRate, log);
    // Waits are kept above zero so a failing load cannot retry within one tick.
    readNumber(local, "loadSeconds", 0.01, 3600.0, o.loadSeconds, log);
    readNumber(local, "rewardedSeconds", 0.01, 3600.0, o.rewardedSeconds, log);
    readNumber(local, "interstitialSeconds", 0.01, 3600.0, o.interstitialSeconds, log);
    readNumber(local, "closeEarlySeconds", 0.01, 3600.0, o.closeEarlySeconds, log);
    bool eventLog = true;
    if (auto it = local.find("eventLog"); it != local.end()) {
        if (it->is_boolean()) {
            eventLog = it->get<bool>();
        } else {
            log.info("ads settings: \"eventLog\" is not true or false; keeping the record on");
        }
    }
    // An empty path is how LocalMediationService is told to keep no event record.
    o.eventLogPath = eventLog ? dataDir / kAdsEventLogFile : std::filesystem::path();
}

}  // namespace

AdsConfig loadAdsConfig(const std::filesystem::path& dataDir, eng::Log& log) {
    AdsConfig config;
    // Set before the first return, so the record is on also when the file is missing, malformed or
    // has no "local" object.
    config.local.eventLogPath = dataDir / kAdsEventLogFile;
    const std::filesystem::path file = dataDir / kAdsConfigFile;
    const eng::DataFileText read = eng::readDataFile(file);
    if (read.missing) {
        writeDefault(file, log);
        return config;
    }
    if (!read.text) {
        log.info("ads settings: " + shownPath(file) + " " + read.problem + "; using built-in defaults");
        return config;
    }
    // With false as the last argument a syntax error yields a discarded value instead of an
    // exception.
    const json doc = json::parse(*read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.info("ads settings: " + shownPath(file) + " is not a JSON object; using built-in defaults");
        return config;
    }
    readText(doc, "appKey", config.appKey, log);
    if (auto units = doc.find("adUnits"); units != doc.end() && units->is_object()) {
        readText(*units, "rewardedVideo", config.rewardedVideoUnit, log);
        readText(*units, "interstitial", config.interstitialUnit, log);
        readText(*units, "banner", config.bannerUnit, log);
    }
    if (auto local = doc.find("local"); local != doc.end() && local->is_object()) {
        readLocal(*local, dataDir, config.local, log);
    }
    return config;
}

}  // namespace platform
