/*
 * Keeps the source tree's layering in force. One test checks the rule itself against a table of
 * allowed and forbidden pairs; the other collects the quoted includes of the .h and .cpp files
 * under MF_SOURCE_DIR and puts each through that same rule. The decision starts from the top-level
 * folders of the two paths and goes into subfolders only when both lie in frontend or both in
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// Which project header a source file may include. Layers: app sees everything;
// game and frontend see platform and engine (never each other); platform sees
// engine; engine sees itself. Inside game/ the floors are, lowest first, core/,
// services/, the feature folders, and scenes/: a folder includes its own and
// lower floors, and no feature folder includes another. In frontend/, the drawing
// machinery reaches the art (frontend/art/) only through its catalog headers.
namespace {

namespace fs = std::filesystem;

// Without a slash, find gives npos and substr returns the whole path, so a bare file name acts as
// its own folder name. The result is a view into the caller's string.
std::string_view head(std::string_view path) { return path.substr(0, path.find('/')); }

// Turns "game/board/roster.cpp" into "board/roster.cpp", so that head can be applied again to get
// "board". A path without a slash gives an empty view.
std::string_view afterHead(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

// A top-level folder not named here sees only itself, and only app sees it from outside. A new
// layer therefore has to be added here before others may include it.
bool layerSees(std::string_view from, std::string_view to) {
    if (from == to || from == "app") return true;
    if (from == "game" || from == "frontend") return to == "platform" || to == "engine";
    if (from == "platform") return to == "engine";
    return false;
}

// 0 core, 1 services, 2 a feature folder, 3 scenes; -1 for a folder that is none.
int floorOf(std::string_view folder) {
    if (folder == "core") return 0;
    if (folder == "services") return 1;
    if (folder == "board" || folder == "levels" || folder == "battle" || folder == "results" || folder == "features")
        return 2;
    if (folder == "scenes") return 3;
    return -1;
}

// Unknown folders are refused before the equality test, so two files of the same unlisted folder
// can't include each other either. "game/unfiled.cpp" arrives as folder "unfiled.cpp", gets floor
// -1 and may include nothing from game.
bool gameFloorSees(std::string_view from, std::string_view to) {
    const int a = floorOf(from);
    const int b = floorOf(to);
    if (a < 0 || b < 0) return false;
    if (from == to) return true;
    if (a == 2 && b == 2) return false;  // features meet through core
    // Strictly lower: services (1) may include core (0), while core may not include services.
    return b < a;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Called only when both paths are in frontend. Files inside the art folder are not restricted
// here, and neither are includes that stay outside it; only a step from outside into art has to
// match a catalog header by its full path.
bool frontendSees(std::string_view file, std::string_view included) {
    if (startsWith(file, "frontend/art/") || !startsWith(included, "frontend/art/")) return true;
    static constexpr std::string_view kCatalogs[] = {
        "frontend/art/meshes/mesh_catalog.h", "frontend/art/materials/materials.h",
        "frontend/art/sprites/sprite_catalog.h", "frontend/art/sounds/clip_recipes.h"};
    return std::find(std::begin(kCatalogs), std::end(kCatalogs), included) != std::end(kCatalogs);
}

// `file` and `included` are paths below src/, such as "game/board/roster.cpp" and
// "game/core/game_manager.h".
bool includeAllowed(std::string_view file, std::string_view included) {
    // An include written without its folder, such as "roster.h", has the head "roster.h" and is
    // refused everywhere but in app, so project includes must be spelled from src/ down.
    const std::string_view from = head(file);
    const std::string_view to = head(included);
    if (!layerSees(from, to)) return false;
    if (from == "frontend" && to == "frontend") return frontendSees(file, included);
    if (from != "game" || to != "game") return true;
    // Only the first folder below game counts: "game/battle/skills/robot_control.cpp" is judged as
    // "battle" and may include anything in battle.
    return gameFloorSees(head(afterHead(file)), head(afterHead(included)));
}

struct RuleCase {
    const char* file;
    const char* included;
    bool allowed;
};

TEST(IncludeRules, TheRuleTellsDownFromUpAndAcross) {
    const RuleCase cases[] = {
        {"app/run.cpp", "frontend/window_app.h", true},
        {"app/run.cpp", "game/core/game_manager.h", true},
        {"frontend/world/world_renderer.cpp", "engine/core/engine.h", true},
        {"frontend/world/world_renderer.cpp", "platform/ads/ad_types.h", true},
        {"frontend/world/world_renderer.cpp", "game/core/game_types.h", false},
        {"frontend/sdl_session.cpp", "app/session.h", false},
        {"frontend/mesh/mesh_library.cpp", "frontend/art/meshes/mesh_catalog.h", true},
        {"frontend/mesh/mesh_library.cpp", "frontend/art/meshes/hero_meshes.h", false},
        {"frontend/art/meshes/hero_meshes.cpp", "frontend/mesh/mesh_builder.h", true},
        {"frontend/art/sprites/sprite_frames.cpp", "frontend/art/sprites/sprite_designs.h", true},
        {"game/board/roster.cpp", "frontend/viewport.h", false},
        {"game/board/roster.cpp", "app/session.h", false},
        {"platform/ads/ads_config.cpp", "game/core/game_types.h", false},
        {"engine/core/engine.cpp", "platform/ads/ad_types.h", false},
        {"engine/core/engine.cpp", "engine/log/log.h", true},
        {"game/core/game_manager.h", "game/core/game_types.h", true},
        {"game/core/wallet.cpp", "game/services/ads_manager.h", false},
        {"game/core/wallet.cpp", "game/board/board_format.h", false},
        {"game/services/reward_dispatch.cpp", "game/core/game_context.h", true},
        {"game/services/reward_dispatch.cpp", "game/board/drag_player.h", false},
        {"game/board/roster.cpp", "game/services/ads_manager.h", true},
        {"game/board/roster.cpp", "game/board/board_format.h", true},
        {"game/board/roster.cpp", "game/battle/fight_flow.h", false},
        {"game/battle/skills/robot_control.cpp", "game/battle/battle_rules.h", true},
        {"game/battle/skills/robot_control.cpp", "game/board/drag_player.h", false},
        {"game/levels/bonus_level.cpp", "game/results/win_lose_game.h", false},
        {"game/results/settlement.cpp", "game/scenes/scene_game.h", false},
        {"game/scenes/scene_game.cpp", "game/levels/level_table.h", true},
        {"game/scenes/scene_game.cpp", "game/features/popup_internet_check.h", true},
        {"game/unfiled.cpp", "game/core/game_types.h", false},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(includeAllowed(c.file, c.included), c.allowed) << c.file << " -> " << c.included;
    }
}

// Every `#include "..."` line of the source tree that names a project header.
struct IncludeLine {
    std::string file;
    int line;
    std::string included;
};

std::vector<IncludeLine> projectIncludes(const fs::path& src) {
    // Angle-bracket includes don't match. Only blanks may precede the #, so a line commented out
    // with // is passed over, but one inside a block comment or an inactive #if still counts.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<IncludeLine> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // generic_string gives forward slashes on each platform, which the rule functions need for
        // splitting.
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            // m refers into text, which the next getline overwrites; storing m[1] as a std::string
            // makes a copy that lasts.
            if (std::regex_search(text, m, kInclude)) out.push_back({file, n, m[1]});
        }
    }
    // Directory iteration has no specified order, so sorting keeps the failure list the same from
    // run to run.
    std::sort(out.begin(), out.end(), [](const IncludeLine& a, const IncludeLine& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}

TEST(IncludeRules, NoIncludeInTheSourceTreeRunsUpOrAcross) {
    const std::vector<IncludeLine> includes = projectIncludes(MF_SOURCE_DIR);
    // The walk must have found the tree: the game's start-up includes the GameManager.
    const bool sawStartUp = std::any_of(includes.begin(), includes.end(), [](const IncludeLine& i) {
        return i.file == "game/scenes/game_manager_start.cpp" && i.included == "game/core/game_manager.h";
    });
    ASSERT_TRUE(sawStartUp) << "no include lines read under " << MF_SOURCE_DIR;
    for (const IncludeLine& i : includes) {
        // EXPECT rather than ASSERT, so that one run lists all the offending includes.
        EXPECT_TRUE(includeAllowed(i.file, i.included)) << i.file << ":" << i.line << " includes " << i.included;
    }
}

}  // namespace
