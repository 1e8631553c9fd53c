/*
 * Prepares an engine for its first scene: the tuning goes into the context, the context becomes an
 * engine service, then clips, sounds and scenes are registered. The context keeps a pointer to the
 * tuning, so the caller's object must outlive its use.
 */
#include "game/scenes/game_setup.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/log/log.h"
#include "game/core/game_context.h"
#include "game/scenes/audio_clips.h"
#include "game/scenes/reward_table.h"
#include "game/scenes/scene_game.h"
#include "game/scenes/tuning.h"

namespace game {

void setUpGame(eng::Engine& engine, GameContext& context, Tuning& tuning, const std::filesystem::path& assetsDir) {
    tuning = Tuning::defaults();
    tuning.load(assetsDir, engine.log());
    context.tuning = &tuning;
    context.rewards = &gameRewardTable();
    engine.setService(&context);
    std::vector<std::filesystem::path> clipFiles;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / "animation", ec)) {
        if (entry.path().extension() == ".json") clipFiles.push_back(entry.path());
    }
    // If the folder can't be opened, the loop above runs zero times and setup continues without
    // these clips.
    if (ec) engine.log().error("cannot list " + (assetsDir / "animation").string() + ": " + ec.message());
    // Directory order is unspecified; sorting fixes the load order.
    std::sort(clipFiles.begin(), clipFiles.end());
    for (const auto& file : clipFiles) engine.animation().library().loadFile(file);
    registerGameClips(engine.audio());
    registerGameScenes(engine);
}

}  // namespace game
