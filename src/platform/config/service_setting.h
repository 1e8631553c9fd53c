#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/config/services_config.h"

namespace platform {

// One simulation setting of services.json changed while the game runs, by the path
// the file uses and a value in text: "ads.fill.banner" "0", "analytics.status"
// "unavailable", "ads.revenue.banner" "none", "adQuality.initSucceeds" "false".
// The keys and ad-unit ids are not among them: they are read from the file only.
//
// Returns why not (an unknown or secret path, a value out of range), or nothing when
// `config` took the value.
std::optional<std::string> applyServiceSetting(ServicesConfig& config, std::string_view path, std::string_view value);

// The same check on a copy of the defaults, for a script parser.
std::optional<std::string> checkServiceSetting(std::string_view path, std::string_view value);

// The paths applyServiceSetting takes, in the file's order.
std::vector<std::string_view> serviceSettingPaths();

}  // namespace platform
