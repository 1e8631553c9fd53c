#pragma once

#include <optional>

#include "engine/core/scene_object.h"

namespace app {

// Whether a board cell shows as highlighted, for the scripts' dump; nothing when the
// cell carries no component this program knows the highlight of.
std::optional<bool> cellHighlight(const eng::SceneObject& cell);

}  // namespace app
