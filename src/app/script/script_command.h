#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/settings/settings_value.h"
#include "engine/time/wall_clock.h"
#include "platform/ads/ad_outcomes.h"

namespace app::script {

enum class Op {
    Seed,            // seed N
    PrefsSet,        // prefs-set KEY int|float|string VALUE
    Load,            // load SCENE
    Frames,          // frames N
    Wait,            // wait SECONDS
    Press,           // press NAME
    TapWorld,        // tap-world X Y Z
    DragCell,        // drag-cell C R C R
    DragHold,        // drag-hold C R C R
    LineCells,       // line-cells C R C R ...
    Ads,             // ads complete|close|fail
    PrintPref,       // print-pref KEY
    PrintText,       // print-text NAME
    PrintActive,     // print-active NAME
    Dump,            // dump
    ClockMove,       // clock +H | clock -H
    ClockSet,        // clock set YYYY-MM-DD HH:MM:SS
    PrintClock,      // print-clock
    PrintSounds,     // print-sounds: the clips started since the last print-sounds (or the run's start)
    Service,         // service PATH VALUE
    PrintRecords,    // print-records NAME [TEXT]: NAME.jsonl's new lines (with TEXT) since its last print-records
    Pause,           // pause: the application goes to the background (no frame runs until resume)
    Resume,          // resume
    PrintAudio,      // print-audio: "audio running: music run" (or "audio paused: ..."), the clips playing
    Launch,          // launch SEED [no-ads] [offline] [level N]: the run starts as the window's did
    PrefsClear,      // prefs-clear
    PrefsSetQuoted,  // prefs-set-quoted KEY "TEXT": a string setting written as a JSON string
    Pointer,         // pointer down|move|up X Y (canvas units)
    Back,            // back: the back key (Esc)
    AdClose,         // ad-close: the close button of the full-screen ad on screen
    CancelPress,     // cancel-press: the press in progress clicks nothing when released
};

enum class PointerAction { Down, Move, Up };

// launch: what the run was started with besides its seed.
struct LaunchSettings {
    bool noAds = false;
    bool offline = false;
    std::optional<int> level;  // the displayed level it started at
};

struct Cell {
    int column = 0;
    int row = 0;
};

// One parsed script line; only the fields of its op are set.
struct Command {
    Op op = Op::Dump;
    int line = 0;
    std::string name;         // key, scene or object name
    eng::SettingValue value;  // prefs-set
    uint64_t count = 0;       // seed, frames, launch: the seed
    double seconds = 0.0;     // wait; clock +H / -H: the jump in seconds
    glm::vec3 point{0.0f};    // tap-world; pointer: x and y in canvas units
    std::vector<Cell> cells;  // drag-cell, drag-hold: from, to; line-cells: the path
    platform::RewardedOutcome outcome = platform::RewardedOutcome::Complete;  // ads
    eng::CivilTime civil;                                                     // clock set
    std::string setting;  // service: the setting's value text (`name` holds its path); print-records: TEXT
    PointerAction pointer = PointerAction::Down;  // pointer
    LaunchSettings launch;                        // launch
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// "script error: line N: message"
std::string describe(const ScriptError& error);

}  // namespace app::script
