#pragma once

#include <filesystem>

namespace eng {

// Where the game keeps its files: $XDG_DATA_HOME/mergefront, else $HOME/.local/share/mergefront.
// A relative or empty XDG_DATA_HOME is ignored, as the XDG rules say. With no HOME either, a
// "mergefront-data" folder under the working directory.
std::filesystem::path defaultDataDir();

}  // namespace eng
