#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// The sound clips the game plays, by name. The engine has no list of the clips
// registered with it, so the front end knows these names and makes the rest on
// first play.
const std::vector<std::string>& knownClipNames();

// A mono clip at `sampleRate`, `length` seconds long (the length the game
// registered). Unknown names get a soft blip.
std::vector<float> synthesizeClip(std::string_view name, double length, int sampleRate);

}  // namespace frontend
