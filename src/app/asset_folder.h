#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What decides where the assets are looked for.
struct AssetPlaces {
    std::filesystem::path option;      // --assets DIR; empty when not given
    std::filesystem::path variable;    // $MERGEFRONT_ASSETS; empty when unset or empty
    std::filesystem::path executable;  // the running program (/proc/self/exe); empty when unknown
    std::filesystem::path sourceTree;  // a development build's assets/; empty in a packaged build
};

// The places of this process: the option, the environment, the program's own path and,
// in a development build, the source tree's assets/ unless MERGEFRONT_NO_SOURCE_ASSETS
// is set to anything but "" or "0".
AssetPlaces currentAssetPlaces(const std::filesystem::path& option);

// One folder the assets may be in, and what put it on the list.
struct AssetCandidate {
    std::filesystem::path dir;
    std::string origin;  // "--assets", "$MERGEFRONT_ASSETS", "beside the program", "the source tree"
    bool named = false;  // given by the user: it must be there, the search does not go past it
};

// The folders in the order they are tried: --assets, $MERGEFRONT_ASSETS, then
// ../share/mergefront beside the program, then the source tree. A named folder (the
// first two) ends the list.
std::vector<AssetCandidate> assetCandidates(const AssetPlaces& places);

struct AssetLocation {
    std::optional<std::filesystem::path> dir;  // the folder to read the assets from
    std::string error;                         // otherwise one line: the file, what is wrong, the folders searched
};

// The first candidate that is a folder, once every asset file in it has been found
// good (asset_check.h); a named candidate that is not a folder is an error itself.
AssetLocation locateAssets(const AssetPlaces& places);

}  // namespace app
