#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/wall_clock.h"

namespace eng {
class Engine;
}

namespace game {

// The daily gift's claim moment is kept as local time in the text form
// "yyyy-MM-dd hh:mm:ss tt": a 12-hour clock (01-12) and the designator "AM" or
// "PM", spelt so whatever the process's locale is.
std::string formatClaimMoment(const eng::CivilTime& t);
// Reads that form; nothing when the text is not exactly in it or names no real moment.
std::optional<eng::CivilTime> parseClaimMoment(std::string_view text);
// Reads the older form without a designator, "yyyy-MM-dd hh:mm:ss", the hour
// taken as written (00-23).
std::optional<eng::CivilTime> parseClaimMomentNoDesignator(std::string_view text);

// Hours from the saved claim moment ("DateDaily") to now on the engine's wall
// clock, with fractions; negative when the clock reads earlier than the claim.
// Both moments are read with the designator form first and, if either fails,
// both again without; nothing when that fails too.
std::optional<double> hoursSinceLastClaim(const eng::Engine& engine);

}  // namespace game
