/*
 * Loading starts from built-in defaults and overlays the settings file field by field, so a
 * missing or unfit field costs only itself. If that file does not exist, an older ad settings file
 * is read through a path map and a new file is written from the result. A file that exists but
 * cannot be read or parsed is left alone and the defaults are used. Reading and writing share the
 * field table and so agree on paths. The record paths are not in the table: placeRecords() derives
 * them from the records flag and the data folder.
 */
#include "platform/config/services_config.h"

#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/files/data_file.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "platform/config/service_fields.h"

namespace platform {

namespace {

using config_detail::Field;
using config_detail::FieldKind;
using nlohmann::json;

// Where the older ads.json kept the settings it had; the rest were not in it.
constexpr std::pair<std::string_view, std::string_view> kLegacyPaths[] = {
    {"ads.appKey", "appKey"},
    {"ads.adUnits.rewardedVideo", "adUnits.rewardedVideo"},
    {"ads.adUnits.interstitial", "adUnits.interstitial"},
    {"ads.adUnits.banner", "adUnits.banner"},
    {"ads.fill.banner", "local.bannerFillRate"},
    {"ads.fill.interstitial", "local.interstitialFillRate"},
    {"ads.fill.rewardedVideo", "local.rewardedFillRate"},
    {"ads.loadSeconds", "local.loadSeconds"},
    {"ads.rewardedSeconds", "local.rewardedSeconds"},
    {"ads.interstitialSeconds", "local.interstitialSeconds"},
    {"ads.closeEarlySeconds", "local.closeEarlySeconds"},
    {"records", "local.eventLog"},
};

std::string shownPath(const std::filesystem::path& file) { return eng::shownText(file.string(), eng::kShownPathLimit); }

// "ads.fill.banner" gives "ads", "fill" and "banner"; a path without a dot gives itself. The parts
// are views into `path`, whose text has to outlive them.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t dot = path.find('.', start);
        out.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return out;
        start = dot + 1;
    }
}

// The value at a dotted path, or null when a part is missing or not an object.
const json* find(const json& doc, std::string_view path) {
    const json* at = &doc;
    for (std::string_view part : split(path)) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// The type is checked first because get<double>() throws on a value that is not a number. Both
// ends count as inside.
bool inRange(const json& v, double lo, double hi) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && d >= lo && d <= hi;
}

// Takes the value when it fits the field; false leaves the field as it was.
bool take(const json& v, const Field& field, ServicesConfig& config) {
    namespace cd = config_detail;
    const cd::FieldTarget target = field.at(config);
    switch (field.kind) {
        case FieldKind::Rate:
            if (!inRange(v, 0.0, 1.0)) return false;
            *std::get<double*>(target) = v.get<double>();
            return true;
        case FieldKind::Seconds:
            if (!inRange(v, cd::kMinSeconds, cd::kMaxSeconds)) return false;
            *std::get<double*>(target) = v.get<double>();
            return true;
        case FieldKind::Revenue:
            // null is a value of its own here: it empties the optional, where a missing key would
            // keep the default.
            if (v.is_null()) {
                *std::get<std::optional<double>*>(target) = std::nullopt;
                return true;
            }
            if (!inRange(v, 0.0, cd::kMaxRevenue)) return false;
            *std::get<std::optional<double>*>(target) = v.get<double>();
            return true;
        case FieldKind::Micros:
            // A number written with a point is a float to the parser, so 5000.0 is refused like
            // 0.5. The range check comes before get<int64_t>(), so an unsigned value too large for
            // int64_t never reaches the conversion.
            if (!v.is_number_integer() || !inRange(v, 0.0, static_cast<double>(cd::kMaxMicros))) return false;
            *std::get<int64_t*>(target) = v.get<int64_t>();
            return true;
        case FieldKind::Text:
        case FieldKind::Secret:
            // The limit counts bytes, not characters, and an empty string passes.
            if (!v.is_string() || v.get_ref<const std::string&>().size() > cd::kMaxTextBytes) return false;
            *std::get<std::string*>(target) = v.get<std::string>();
            return true;
        case FieldKind::Status: {
            // get_ref() throws on a value of another type, so the string check has to come first.
            const auto status = v.is_string() ? parseDependencyStatus(v.get_ref<const std::string&>()) : std::nullopt;
            if (!status) return false;
            *std::get<DependencyStatus*>(target) = *status;
            return true;
        }
        case FieldKind::Flag:
            if (!v.is_boolean()) return false;
            *std::get<bool*>(target) = v.get<bool>();
            return true;
    }
    return false;
}

// Describes what take() accepts, for the log. The limits are spelled out in the text, so they have
// to be changed together with the bounds in service_fields.h.
const char* expected(FieldKind kind) {
    switch (kind) {
        case FieldKind::Rate:
            return "a number from 0 to 1";
        case FieldKind::Seconds:
            return "a number of seconds from 0.01 to 3600";
        case FieldKind::Revenue:
            return "a number from 0 to 1000 or null";
        case FieldKind::Micros:
            return "a whole number from 0 to 1000000000";
        case FieldKind::Text:
        case FieldKind::Secret:
            return "text of at most 256 bytes";
        case FieldKind::Status:
            return "a status name";
        case FieldKind::Flag:
            return "true or false";
    }
    return "something else";
}

// Reads each field from where `doc` keeps it (`sourceOf` maps a field's path to the
// document's, empty: not in this document).
template <typename SourceOf>
void readFields(const json& doc, SourceOf sourceOf, ServicesConfig& config, eng::Log& log) {
    for (const Field& field : config_detail::fields()) {
        const std::string_view source = sourceOf(field.path);
        if (source.empty()) continue;
        const json* v = find(doc, source);
        // An absent field keeps its default without a word. A value that is there but does not fit
        // is logged by its path and expected form, not by its content, so a malformed key stays
        // out of the log.
        if (v == nullptr || take(*v, field, config)) continue;
        log.info("services settings: \"" + std::string(source) + "\" is not " + expected(field.kind) +
                 "; using the default");
    }
}

// Sets all four paths on each call, so it can be run again once `records` is known: if the file
// turned records off, the paths the defaults had put in are cleared.
void placeRecords(ServicesConfig& c, const std::filesystem::path& dataDir) {
    auto at = [&](const char* name) {
        // With an empty dataDir, dataDir / name would be a file in the working directory, so the
        // path is left empty instead.
        return c.records && !dataDir.empty() ? dataDir / name : std::filesystem::path();
    };
    c.ads.local.eventLogPath = at(kAdsEventLogFile);
    c.appOpen.recordPath = at(kAppOpenRecordFile);
    c.analytics.recordPath = at(kAnalyticsRecordFile);
    c.adQuality.recordPath = at(kAdQualityRecordFile);
}

bool writeNew(const std::filesystem::path& file, const std::string& text, eng::Log& log) {
    // Created here and only if nothing took the name since it was found missing.
    eng::DataFileOpen out = eng::openDataFile(file, eng::DataFileMode::CreateFresh);
    if (!out.file) {
        log.info("services settings: cannot create " + shownPath(file) + " (" + out.problem +
                 "); using built-in defaults");
        return false;
    }
    // The whole text must go out in one call: a short write is reported as a failure just as -1
    // is. The cast keeps the comparison signed, so -1 is not turned into a huge size.
    if (::write(out.file.fd(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        log.info("services settings: cannot write " + shownPath(file) + "; using built-in defaults");
        return false;
    }
    return true;
}

// The document of an older ads.json, or null when there is none worth reading.
std::optional<json> readLegacy(const std::filesystem::path& file, eng::Log& log) {
    const eng::DataFileText read = eng::readDataFile(file);
    // Having no older file is no problem to report, so this return does not log.
    if (read.missing) return std::nullopt;
    if (!read.text) {
        log.info("services settings: " + shownPath(file) + " " + read.problem + "; not taken over");
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    // An array or a bare number parses but has no keys to look up, so it is refused too.
    json doc = json::parse(*read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.info("services settings: " + shownPath(file) + " is not a JSON object; not taken over");
        return std::nullopt;
    }
    return doc;
}

}  // namespace

// Sets only the four ad identifiers and the record paths; the rest is what constructing a
// ServicesConfig gives.
ServicesConfig defaultServicesConfig(const std::filesystem::path& dataDir) {
    ServicesConfig c;
    c.ads.appKey = "local-ads-app-key";
    c.ads.rewardedVideoUnit = "local-rewarded-video";
    c.ads.interstitialUnit = "local-interstitial";
    c.ads.bannerUnit = "local-banner";
    placeRecords(c, dataDir);
    return c;
}

std::string composeServicesConfig(const ServicesConfig& config) {
    // Field::at takes a config it may change, because the reader stores through it, so the const
    // argument is copied first.
    ServicesConfig copy = config;
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const Field& field : config_detail::fields()) {
        nlohmann::ordered_json* at = &doc;
        // operator[] turns a null into an object and adds a missing key, so the first "ads.fill"
        // row creates "ads" or "fill" as needed and later rows join them.
        for (std::string_view part : split(field.path)) at = &(*at)[std::string(part)];
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                // The two types JSON has no form for are converted: an empty optional becomes
                // null, which take() reads back as empty, and a status becomes its name. The other
                // members are assigned as they are.
                if constexpr (std::is_same_v<T, std::optional<double>>) {
                    *at = value->has_value() ? nlohmann::ordered_json(**value) : nlohmann::ordered_json();
                } else if constexpr (std::is_same_v<T, DependencyStatus>) {
                    *at = dependencyStatusName(*value);
                } else {
                    *at = *value;
                }
            },
            field.at(copy));
    }
    // With the replace handler, invalid UTF-8 in a text field is written as a replacement
    // character, where the default handler would throw.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// Problems with the files are logged, not returned: the caller gets a filled config on each path
// through here.
ServicesConfig loadServicesConfig(const std::filesystem::path& dataDir, eng::Log& log) {
    ServicesConfig config = defaultServicesConfig(dataDir);
    const std::filesystem::path file = dataDir / kServicesConfigFile;
    const eng::DataFileText read = eng::readDataFile(file);
    // Only a file that is not there leads to writing. One that is there but unreadable goes to the
    // checks below and is not replaced.
    if (read.missing) {
        const std::filesystem::path legacyFile = dataDir / kAdsConfigFile;
        if (const auto legacy = readLegacy(legacyFile, log)) {
            readFields(
                *legacy,
                [](std::string_view path) {
                    for (const auto& [now, then] : kLegacyPaths) {
                        // For example, "ads.fill.banner" is looked up at "local.bannerFillRate" in
                        // the older file.
                        if (now == path) return then;
                    }
                    // An empty answer makes readFields() skip the field: "ads.country" is not in
                    // the map, so it keeps its default.
                    return std::string_view();
                },
                config, log);
            // Composed after the older values were read in, so the new file carries them and the
            // next load that finds it does not look at the older one.
            if (writeNew(file, composeServicesConfig(config), log)) {
                log.info("services settings: " + shownPath(file) + " made from the ad settings of " +
                         shownPath(legacyFile) + ", which is no longer read");
            }
        } else {
            writeNew(file, composeServicesConfig(config), log);
        }
        // The older file can change `records` through "local.eventLog", after the defaults had
        // already placed the paths.
        placeRecords(config, dataDir);
        return config;
    }
    if (!read.text) {
        log.info("services settings: " + shownPath(file) + " " + read.problem + "; using built-in defaults");
        // The defaults already have their record paths, so there is nothing to place again.
        return config;
    }
    const json doc = json::parse(*read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.info("services settings: " + shownPath(file) + " is not a JSON object; using built-in defaults");
        return config;
    }
    // This document uses the table's own paths, so the mapping hands each one back unchanged and
    // no field is skipped.
    readFields(
        doc, [](std::string_view path) { return path; }, config, log);
    placeRecords(config, dataDir);
    return config;
}

}  // namespace platform
