/*
 * Works out which folder the game reads its assets from. The option, environment, program path and
 * build setting are first gathered into one struct; the ordered list and the final choice then
 * follow from that struct and the disk, without reading the environment again. The first candidate
 * that exists as a folder settles the outcome, good or bad, so a damaged one is reported and never
 * passed over for a later one.
 */
#include "app/asset_folder.h"

#include <cstdlib>
#include <string_view>

#include "app/asset_check.h"
#include "engine/log/log_text.h"

namespace app {

namespace {

std::string shownPath(const std::filesystem::path& path) { return eng::shownText(path.string(), eng::kShownPathLimit); }

std::string searched(const std::vector<AssetCandidate>& candidates) {
    std::string text;
    for (const AssetCandidate& c : candidates) {
        if (!text.empty()) text += ", ";
        text += shownPath(c.dir);
        text += " (" + c.origin + ")";
    }
    return text.empty() ? "no folder" : text;
}

}  // namespace

AssetPlaces currentAssetPlaces(const std::filesystem::path& option) {
    AssetPlaces places;
    places.option = option;
    if (const char* variable = std::getenv("MERGEFRONT_ASSETS")) places.variable = variable;
    std::error_code ec;
    // With the error code a failed read does not throw; the path stays empty and the folder beside
    // the program drops off the list.
    places.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) places.executable.clear();
#ifdef MF_SOURCE_ASSETS_DIR
    const char* off = std::getenv("MERGEFRONT_NO_SOURCE_ASSETS");
    if (off == nullptr || std::string_view(off) == "" || std::string_view(off) == "0") {
        places.sourceTree = MF_SOURCE_ASSETS_DIR;
    }
#endif
    return places;
}

std::vector<AssetCandidate> assetCandidates(const AssetPlaces& places) {
    if (!places.option.empty()) return {{places.option, "--assets", true}};
    if (!places.variable.empty()) return {{places.variable, "$MERGEFRONT_ASSETS", true}};
    std::vector<AssetCandidate> out;
    if (!places.executable.empty()) {
        // /opt/game/bin/mergefront gives /opt/game/share/mergefront; the ".." is folded in the
        // text alone, without touching the disk.
        const std::filesystem::path beside =
            (places.executable.parent_path() / ".." / "share" / "mergefront").lexically_normal();
        out.push_back({beside, "beside the program", false});
    }
    if (!places.sourceTree.empty()) out.push_back({places.sourceTree, "the source tree", false});
    return out;
}

AssetLocation locateAssets(const AssetPlaces& places) {
    const std::vector<AssetCandidate> candidates = assetCandidates(places);
    AssetLocation out;
    for (const AssetCandidate& c : candidates) {
        std::error_code ec;
        // A folder that cannot be queried also counts as absent here, since the error code turns
        // failures into false.
        if (!std::filesystem::is_directory(c.dir, ec)) {
            if (!c.named) continue;
            out.error = "the assets folder " + shownPath(c.dir) + " given by " + c.origin + " is not a folder";
            return out;
        }
        const std::string problem = assetProblem(c.dir);
        if (!problem.empty()) {
            out.error = problem + " (folders searched: " + searched(candidates) + ")";
            return out;
        }
        out.dir = c.dir;
        return out;
    }
    // Reached only with unnamed candidates or an empty list, as a named one returns inside the
    // loop.
    out.error = "the game's assets are not installed: none of these is a folder: " + searched(candidates);
    return out;
}

}  // namespace app
