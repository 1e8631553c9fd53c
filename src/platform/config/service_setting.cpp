/*
 * Changes one field of a ServicesConfig from text. applyServiceSetting() finds the row for the
 * path, refuses rows that only the file may set, then parses the value by the row's kind and
 * checks it before storing, so a refused value leaves the config as it was. checkServiceSetting()
 * runs the same code on a throwaway config, so check and change agree.
 */
#include "platform/config/service_setting.h"

#include <charconv>
#include <cmath>

#include "engine/log/log_text.h"
#include "platform/config/service_fields.h"

namespace platform {

namespace {

using config_detail::Field;
using config_detail::FieldKind;

// std::from_chars takes no leading space or plus sign, and comparing `end` with the end of the
// text refuses leftovers: "0.5" passes, "0.5s" does not. It does read "inf" and "nan", which
// isfinite() turns away.
std::optional<double> decimal(std::string_view text) {
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A point or an exponent stops the integer parse early, so "1.5" and "1e6" are refused; a number
// too large for int64_t fails through `ec`.
std::optional<int64_t> whole(std::string_view text) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string quoted(std::string_view s) { return "'" + eng::shownText(s) + "'"; }

}  // namespace

std::optional<std::string> applyServiceSetting(ServicesConfig& config, std::string_view path, std::string_view value) {
    namespace cd = config_detail;
    const Field* field = nullptr;
    for (const Field& f : cd::fields()) {
        if (f.path == path) field = &f;
    }
    if (field == nullptr) return "no setting " + quoted(path);
    // The record files are opened once, at the start of a run.
    if (field->path == "records") return quoted(path) + " is read from services.json only";
    const cd::FieldTarget target = field->at(config);
    const std::string bad = quoted(value) + " is not ";
    switch (field->kind) {
        case FieldKind::Secret:
            // Names the path but not the value, so a key given here does not appear in the
            // message.
            return quoted(path) + " is a key: it is read from services.json only";
        case FieldKind::Rate:
        case FieldKind::Seconds: {
            const bool rate = field->kind == FieldKind::Rate;
            // Both ends are allowed. "0" is a valid rate but not a valid time, whose lower bound
            // is above zero.
            const double lo = rate ? 0.0 : cd::kMinSeconds, hi = rate ? 1.0 : cd::kMaxSeconds;
            const auto v = decimal(value);
            if (!v || *v < lo || *v > hi)
                return bad + (rate ? "a number from 0 to 1" : "a number of seconds from 0.01 to 3600");
            *std::get<double*>(target) = *v;
            return std::nullopt;
        }
        case FieldKind::Revenue: {
            if (value == "none") {
                *std::get<std::optional<double>*>(target) = std::nullopt;
                return std::nullopt;
            }
            const auto v = decimal(value);
            if (!v || *v < 0.0 || *v > cd::kMaxRevenue) return bad + "a number from 0 to 1000 or 'none'";
            *std::get<std::optional<double>*>(target) = *v;
            return std::nullopt;
        }
        case FieldKind::Micros: {
            const auto v = whole(value);
            if (!v || *v < 0 || *v > cd::kMaxMicros) return bad + "a whole number from 0 to 1000000000";
            *std::get<int64_t*>(target) = *v;
            return std::nullopt;
        }
        case FieldKind::Text:
            // The empty text is refused here, while the file's reader accepts it for the same
            // kind.
            if (value.empty() || value.size() > cd::kMaxTextBytes) return bad + "text of 1 to 256 bytes";
            *std::get<std::string*>(target) = std::string(value);
            return std::nullopt;
        case FieldKind::Status: {
            const auto status = parseDependencyStatus(value);
            if (!status) return bad + "a status (available, unavailable, missing, disabled, update_required)";
            *std::get<DependencyStatus*>(target) = *status;
            return std::nullopt;
        }
        case FieldKind::Flag:
            if (value != "true" && value != "false") return bad + "true or false";
            *std::get<bool*>(target) = value == "true";
            return std::nullopt;
    }
    return "no setting " + quoted(path);
}

std::optional<std::string> checkServiceSetting(std::string_view path, std::string_view value) {
    // Lacks the ids defaultServicesConfig() fills in, which is no matter: the checks do not look
    // at old values.
    ServicesConfig scratch;
    return applyServiceSetting(scratch, path, value);
}

std::vector<std::string_view> serviceSettingPaths() {
    std::vector<std::string_view> out;
    for (const Field& f : config_detail::fields()) {
        // Mirrors the two refusals in applyServiceSetting(), so a change to one has to be made in
        // the other.
        if (f.kind != FieldKind::Secret && f.path != "records") out.push_back(f.path);
    }
    return out;
}

}  // namespace platform
