#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings/settings_value.h"

namespace app {

enum class RunMode { Windowed, Headless, Script, Prefs, Autoplay, Notifications, Save, Balance };

enum class PrefsAction { List, Get, Set };

// `prefs list`, `prefs get KEY`, `prefs set KEY TYPE VALUE`.
struct PrefsRequest {
    PrefsAction action = PrefsAction::List;
    std::string key;
    eng::SettingValue value;  // for set, typed as asked
};

enum class SaveAction { Export, Import, Reset };

// `save export FILE`, `save import FILE`, `save reset`.
struct SaveRequest {
    SaveAction action = SaveAction::Export;
    std::filesystem::path file;  // for export and import
};

// `balance --seeds A-B --levels N ...`: the balance lab (app/balance).
struct BalanceRequest {
    uint64_t firstSeed = 1, lastSeed = 1;
    int levels = 0;
    int jobs = 0;  // 0: one per core
    std::filesystem::path csv;
    std::filesystem::path chartDir;
    bool mergeTable = false;
    bool videos = false;
    bool duels = false;
};

struct AppOptions {
    RunMode mode = RunMode::Windowed;
    std::filesystem::path dataDir;  // empty: the default data folder
    uint64_t seed = 1;
    std::optional<int> frames;  // none: until the scene quits, or the frame limit
    std::filesystem::path script;
    PrefsRequest prefs;
    SaveRequest save;
    std::filesystem::path assetsDir;  // --assets DIR; runApp puts the folder found here (asset_folder.h)
    std::optional<int> level;  // --level N: start at displayed level N (a HackLevel in the first scene)
    bool noAds = false;        // --no-ads: rewarded-video gates with a no-ads shortcut grant at once
    bool offline = false;      // --offline: the network counts as unreachable
    bool autoplayDuels = false;  // --autoplay-duels: the bot also plays duels when they are open
    std::filesystem::path screenshot;  // --screenshot FILE.png: render, save the last frame, exit
    int autoplayLevels = 0;            // --autoplay N: a bot plays N levels headless
    std::filesystem::path tuningDir;   // balance --tuning DIR: heroes.json from DIR instead of assets/
    BalanceRequest balance;            // the balance subcommand
    std::filesystem::path record;      // --record FILE: the window's play written as a scenario script
};

// Either options to run with, or what to print and the exit code: the help text or
// the version on stdout with 0, or one error line on stderr with 2.
struct ParsedCommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string text;
    bool textIsError = false;
};

// `args` are the arguments after the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace app
