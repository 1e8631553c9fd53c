#pragma once

#include <functional>
#include <utility>

namespace frontend {

// What the window does to the game directly, between two steps, rather than through
// the pointer's queued events: the back key, the close button of a full-screen ad,
// and the press guard forgetting a press. A recording of the play hears each.
enum class WindowAction { Back, CloseAd, CancelPress };

using WindowActionListener = std::function<void(WindowAction)>;

}  // namespace frontend
