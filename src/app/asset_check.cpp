#include "app/asset_check.h"

#include <string_view>

#include "engine/animation/animation_library.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"
#include "game/levels/duel_nicknames.h"
#include "game/scenes/tuning.h"

namespace app {

namespace {

// Loads one file through the reader the game uses for it; the game's readers log a bad
// file and go on with stand-ins, so a clean load is one that logged no error.
void load(const std::filesystem::path& dir, std::string_view name, eng::Log& log) {
    if (name == "heroes.json") {
        game::Tuning tuning = game::Tuning::defaults();
        tuning.load(dir, log);
    } else if (name == game::kDuelNicknamesFile) {
        game::readDuelNicknames(dir / name, log);
    } else {
        eng::AnimationLibrary library(log);
        library.loadFile(dir / name);
    }
}

}  // namespace

std::string assetProblem(const std::filesystem::path& dir) {
    for (const char* name : kAssetFiles) {
        const std::filesystem::path file = dir / name;
        const std::string shown = eng::shownText(file.string(), eng::kShownPathLimit);
        std::error_code ec;
        const auto status = std::filesystem::status(file, ec);
        if (status.type() == std::filesystem::file_type::not_found) return "the asset file " + shown + " is missing";
        // A folder or a pipe under the name would read as empty or hang the reader.
        if (ec || !std::filesystem::is_regular_file(status))
            return "the asset file " + shown + " is not a regular file";
        eng::Log scratch;
        scratch.setEchoToStderr(false);
        scratch.startCapture();
        load(dir, name, scratch);
        for (const eng::Log::Line& line : scratch.captured()) {
            if (line.level == eng::LogLevel::Error)
                return "the asset file " + shown + " is damaged: " + eng::shownText(line.text, eng::kShownPathLimit);
        }
    }
    return {};
}

}  // namespace app
