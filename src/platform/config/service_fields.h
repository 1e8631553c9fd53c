#pragma once

// The table of services.json's fields, shared by the file's reader and writer and
// by the settings a script changes. Internal to platform/config.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/config/services_config.h"

namespace platform::config_detail {

enum class FieldKind { Rate, Seconds, Revenue, Micros, Text, Secret, Status, Flag };

using FieldTarget = std::variant<double*, std::optional<double>*, int64_t*, std::string*, DependencyStatus*, bool*>;

struct Field {
    std::string_view path;  // dotted, as in the file: "ads.fill.banner"
    FieldKind kind;
    FieldTarget (*at)(ServicesConfig&);
};

std::span<const Field> fields();

// Bounds of each kind.
inline constexpr double kMinSeconds = 0.01;
inline constexpr double kMaxSeconds = 3600.0;
inline constexpr double kMaxRevenue = 1000.0;
inline constexpr int64_t kMaxMicros = 1'000'000'000;
inline constexpr size_t kMaxTextBytes = 256;

}  // namespace platform::config_detail
