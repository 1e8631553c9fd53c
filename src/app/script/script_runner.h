#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"
#include "app/script/script_gestures.h"
#include "engine/core/engine.h"

namespace app::script {

// Plays parsed scenario commands against a running engine, headless, and writes the
// print and dump lines to `out`. Every command that feeds input or loads a scene
// runs frames itself (see runCommand); the rest act between frames. Rewarded-video
// outcomes go to the engine's platform::ScriptedAdOutcomes service; the clock commands
// move its eng::SettableWallClock service and print-clock reads its eng::WallClock;
// print-sounds reads the engine's audio log of started clips; `service PATH VALUE`
// changes a setting of its platform::LocalServices; print-records reads the record
// files beside the settings store. `pointer` feeds the engine's pointer at a canvas
// point for the next frame; `back`, `ad-close` and `cancel-press` act at once, as the
// window's keys, ad overlay and press guard do.
class ScriptRunner {
public:
    ScriptRunner(eng::Engine& engine, std::ostream& out);

    // Runs the commands in order, stopping at the first that fails.
    std::optional<ScriptError> run(const std::vector<Command>& commands);
    // Parses the whole text first, then runs it.
    std::optional<ScriptError> runText(std::string_view text);

private:
    using Failure = std::optional<std::string>;

    Failure runCommand(const Command& command);
    Failure wait(double seconds);
    Failure setPref(const Command& command);
    Failure load(const std::string& scene);
    Failure press(const std::string& name);
    Failure pushAd(platform::RewardedOutcome outcome);
    Failure printPref(const std::string& key);
    Failure printText(const std::string& name);
    Failure printActive(const std::string& name);
    Failure setService(const Command& command);
    Failure moveClock(const Command& command);
    Failure printClock();
    Failure printSounds();
    Failure printAudio();
    Failure printRecords(const Command& command);
    Failure launch();
    Failure clearPrefs();
    Failure feedPointer(const Command& command);
    Failure closeAd();

    eng::Engine& engine_;
    std::ostream& out_;
    PointerGestures gestures_;
    uint64_t soundsSeen_ = 0;  // clips started before the last print-sounds
    std::map<std::string, size_t> recordsSeen_;  // per record file, the bytes already printed
};

}  // namespace app::script
