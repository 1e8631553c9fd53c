/*
 * Turns the program's arguments into an AppOptions with one run mode, or into a text to print with
 * an exit code. describeArguments tells CLI11 which variables to fill: plain values go straight
 * into AppOptions, while those that need a further check or conversion go into RawArguments. After
 * parsing, interpret applies the rules that span several options and settles the mode. It can only
 * run after the parse, because it asks CLI11 which options and commands were really given. Errors
 * from either stage go through failure and so look the same.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/setting_text.h"
#include "app/version.h"
#include "engine/log/log_text.h"
#include "game/core/saved_values.h"

namespace app {

namespace {

constexpr const char* kProgram = "mergefront";

// Makes any error a single line: line breaks inside the message become spaces, and trailing ones
// are then trimmed so that the help hint follows directly. The exit code is 2 and the text is
// marked as an error.
ParsedCommandLine failure(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    while (!message.empty() && message.back() == ' ') message.pop_back();
    ParsedCommandLine out;
    out.exitCode = 2;
    out.textIsError = true;
    out.text = std::string(kProgram) + ": " + message + " (see " + kProgram + " --help)\n";
    return out;
}

// A whole number in decimal digits from `low` to `high`. CLI11's own range checks go
// through double (their message prints DBL_MAX in full) and its conversion saturates past
// 64 bits and reads "010" as octal, so the text is checked here and handed on in plain
// decimal (hence a transform, which may rewrite it). `name` is the word the help shows
// after the type.
template <typename T>
CLI::Validator wholeNumber(T low, T high, std::string name) {
    // std::from_chars takes no leading space or plus sign and reports overflow instead of
    // saturating. The test on end refuses trailing characters, so "12x" fails although 12 was
    // read. "010" is read as ten and handed on as "10", which CLI11 can no longer take for octal.
    // T must hold both limits, as value is compared with them directly.
    auto check = [low, high](std::string& text) -> std::string {
        T value{};
        const char* last = text.data() + text.size();
        const auto [end, ec] = std::from_chars(text.data(), last, value);
        if (text.empty() || ec != std::errc() || end != last || value < low || value > high) {
            return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", got '" +
                   eng::shownText(text) + "'";
        }
        text = std::to_string(value);
        return {};
    };
    return CLI::Validator(check, std::move(name));
}

// A path option given as "" would otherwise read as not given at all.
CLI::Validator notEmpty(std::string what) {
    auto check = [what](const std::string& text) -> std::string {
        // For CLI11 an empty result means the check passed; any other text is the error message.
        return text.empty() ? "the " + what + " is empty" : std::string();
    };
    return CLI::Validator(check, "");
}

constexpr int kMaxCount = std::numeric_limits<int>::max();

// What CLI11 fills in, before it is checked and turned into options.
struct RawArguments {
    bool headless = false;
    std::string dataDir;
    std::string script;
    int frames = 0;
    int level = 0;
    std::string screenshot;
    // The Option and App pointers belong to the CLI::App and are valid only while it lives. They
    // are kept because a value alone can't tell an option left out from one given with its
    // default; count() and parsed() can.
    CLI::Option* levelOption = nullptr;
    CLI::Option* screenshotOption = nullptr;
    int autoplay = 0;
    CLI::Option* autoplayOption = nullptr;
    std::string prefsType;
    std::string prefsValue;
    CLI::Option* framesOption = nullptr;
    CLI::Option* scriptOption = nullptr;
    std::string record;
    CLI::Option* recordOption = nullptr;
    CLI::App* prefs = nullptr;
    CLI::App* get = nullptr;
    CLI::App* set = nullptr;
    CLI::App* notifications = nullptr;
    std::string assets;
    CLI::App* save = nullptr;
    CLI::App* saveExport = nullptr;
    CLI::App* saveImport = nullptr;
    CLI::App* saveReset = nullptr;
    // Shared by export and import, of which one command line can hold only one.
    std::string saveFile;
    CLI::App* balance = nullptr;
    std::string balanceSeeds;
    // The number itself goes straight into AppOptions; this only tells whether --levels was given.
    CLI::Option* balanceLevels = nullptr;
    std::string tuningDir;
};

// "A-B" (A <= B) or a single "A": the seeds of a balance run.
std::optional<std::pair<uint64_t, uint64_t>> seedRange(const std::string& text) {
    // "3-7" gives (3, 7) and "5" gives (5, 5). The split is at the first dash, so "-5" fails on
    // its empty first part, "1-2-3" fails because "2-3" is not read to its end, and "7-3" fails on
    // the order.
    const size_t dash = text.find('-');
    auto number = [](std::string_view part) -> std::optional<uint64_t> {
        uint64_t value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        return value;
    };
    const std::string_view all(text);
    const auto first = number(all.substr(0, dash));
    const auto last = dash == std::string::npos ? first : number(all.substr(dash + 1));
    if (!first || !last || *first > *last) return std::nullopt;
    return std::make_pair(*first, *last);
}

// The balance lab's own options (app/balance).
void describeBalance(CLI::App& cli, RawArguments& raw, AppOptions& options) {
    raw.balance = cli.add_subcommand("balance", "the bot plays many seeds in parallel and reports the curve per level");
    raw.balance->fallthrough();
    // The default is text like any given value, so interpret sends it through seedRange too and
    // gets seeds 1 to 20.
    raw.balance->add_option("--seeds", raw.balanceSeeds, "seeds to play, A-B (both included) or one seed")
        ->default_val("1-20");
    // Displayed levels start at 1, so the highest one allowed is the top saved level plus one.
    raw.balanceLevels = raw.balance->add_option("--levels", options.balance.levels, "play each seed up to this level")
                            ->transform(wholeNumber(1, game::kTopSavedLevel + 1, "POSITIVE"));
    raw.balance->add_option("--jobs", options.balance.jobs, "game instances at once (default: one per core)")
        ->transform(wholeNumber(1, 256, "POSITIVE"));
    raw.balance->add_option("--csv", options.balance.csv, "write one row per attempt to FILE")
        ->check(notEmpty("file name"));
    raw.balance->add_option("--chart", options.balance.chartDir, "draw PNG charts of the CSV into DIR")
        ->check(notEmpty("folder name"));
    raw.balance->add_flag("--merge-table", options.balance.mergeTable,
                          "fight merged heroes against the pairs they replace, and kind against kind");
    raw.balance->add_option("--tuning", raw.tuningDir, "read heroes.json from DIR instead of assets/")
        ->check(notEmpty("folder name"));
    raw.balance->add_flag("--videos", options.balance.videos, "the bot watches the videos it is offered");
    raw.balance->add_flag("--duels", options.balance.duels, "the bot also plays duels once they are open");
}

// Only registers options and the variables they fill; nothing is read until parse runs. CLI11
// keeps references to raw and options, so both have to outlive the parse.
void describeArguments(CLI::App& cli, RawArguments& raw, AppOptions& options) {
    cli.fallthrough();
    cli.add_flag("--headless", raw.headless, "run with no window and a fixed frame time");
    cli.add_option("--data-dir", raw.dataDir, "folder for settings and the log (default: $XDG_DATA_HOME/mergefront)")
        ->check(notEmpty("folder name"));
    // The type is named because both limits must have the same one; a plain 0 would be deduced as
    // int and clash with the 64-bit maximum.
    cli.add_option("--seed", options.seed, "seed of the game's random generator")
        ->transform(wholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max(), "NONNEGATIVE"));
    raw.framesOption = cli.add_option("--frames", raw.frames, "number of frames to run")
                           ->transform(wholeNumber(0, kMaxCount, "NONNEGATIVE"));
    raw.scriptOption =
        cli.add_option("--script", raw.script, "run a scenario script headless and exit")->check(notEmpty("file name"));
    // CLI11 itself refuses the two together, so interpret needs no test for this pair.
    raw.framesOption->excludes(raw.scriptOption);
    raw.levelOption = cli.add_option("--level", raw.level, "start at this displayed level (1 = the first)")
                          ->transform(wholeNumber(1, game::kTopSavedLevel + 1, "POSITIVE"));
    cli.add_flag("--no-ads", options.noAds, "grant the rewards of videos that allow it without a video");
    cli.add_flag("--autoplay-duels", options.autoplayDuels,
                 "with --autoplay: also play a duel after each won level once the mode is open (unlocked only "
                 "by the --no-ads shortcut)");
    cli.add_flag("--offline", options.offline, "count the network as unreachable: duels show the no-connection popup");
    raw.autoplayOption = cli.add_option("--autoplay", raw.autoplay, "a bot plays this many levels headless and reports")
                             ->transform(wholeNumber(1, kMaxCount, "POSITIVE"));
    raw.autoplayOption->excludes(raw.scriptOption);
    raw.screenshotOption =
        cli.add_option("--screenshot", raw.screenshot, "draw the game, save the last of --frames frames as PNG, exit")
            ->check(notEmpty("file name"));
    raw.recordOption = cli.add_option("--record", raw.record,
                                      "play in the window and write what the player did as a scenario script, "
                                      "which --script replays")
                           ->check(notEmpty("file name"));
    // These three clashes are refused by CLI11 during the parse; the clash with --headless is
    // tested in interpret.
    for (CLI::Option* other : {raw.scriptOption, raw.autoplayOption, raw.screenshotOption}) {
        raw.recordOption->excludes(other);
    }

    // Options of the main command still work after the subcommands (fallthrough).
    raw.prefs = cli.add_subcommand("prefs", "read and edit the saved settings");
    raw.prefs->fallthrough();
    // Exactly one action is required, so a bare "prefs" is an error, and get and set can fill the
    // same key variable without getting in each other's way.
    raw.prefs->require_subcommand(1);
    CLI::App* list = raw.prefs->add_subcommand("list", "print every setting as KEY TYPE VALUE");
    raw.get = raw.prefs->add_subcommand("get", "print one setting's value");
    raw.get->add_option("key", options.prefs.key, "setting name")->required();
    raw.set = raw.prefs->add_subcommand("set", "store one setting");
    raw.set->add_option("key", options.prefs.key, "setting name")->required();
    // interpret looks the word up and dereferences the result without a test, relying on this
    // list. A word added here must be known to valueTypeNamed as well.
    raw.set->add_option("type", raw.prefsType, "int, float or string")
        ->required()
        ->check(CLI::IsMember({"int", "float", "string"}));
    raw.set->add_option("value", raw.prefsValue, "the value")->required();
    // Fallthrough passes an unknown option up one command at a time, so in "prefs get KEY
    // --data-dir DIR" it climbs from get to prefs and on to the main command.
    for (CLI::App* sub : {list, raw.get, raw.set}) sub->fallthrough();
    raw.notifications =
        cli.add_subcommand("notifications", "list the scheduled notifications: fire time, channel, title");
    raw.notifications->fallthrough();

    cli.set_version_flag("--version", versionText(), "print the version and the commit it was built from");
    cli.add_option("--assets", raw.assets, "folder of the game's data files (default: found beside the program)")
        ->check(notEmpty("folder name"));
    raw.save = cli.add_subcommand("save", "back up, restore or reset the saved game");
    raw.save->fallthrough();
    raw.save->require_subcommand(1);
    raw.saveExport = raw.save->add_subcommand("export", "write every saved value to FILE");
    raw.saveExport->add_option("file", raw.saveFile, "the backup file to write")
        ->required()
        ->check(notEmpty("file name"));
    raw.saveImport = raw.save->add_subcommand("import", "replace the saved game with FILE's, keeping a copy of it");
    raw.saveImport->add_option("file", raw.saveFile, "the backup file to read")
        ->required()
        ->check(notEmpty("file name"));
    raw.saveReset = raw.save->add_subcommand("reset", "start again: move the saved game aside");
    for (CLI::App* sub : {raw.saveExport, raw.saveImport, raw.saveReset}) sub->fallthrough();
    describeBalance(cli, raw, options);
}

// Works on its own copy of the options. The order matters: the main options choose a mode first,
// and the notifications, save and balance blocks then accept their command only while the mode is
// still Windowed, meaning that nothing before has claimed it. A new mode option therefore belongs
// above the commands.
ParsedCommandLine interpret(const RawArguments& raw, AppOptions options) {
    options.dataDir = raw.dataDir;
    // Copied only when given, so that an option left out keeps the default in AppOptions and not
    // the zero in RawArguments.
    if (raw.framesOption->count() > 0) options.frames = raw.frames;
    if (raw.levelOption->count() > 0) options.level = raw.level;
    if (raw.screenshotOption->count() > 0) options.screenshot = raw.screenshot;
    // --script and --autoplay win over --headless, so "--autoplay 5 --headless" runs as Autoplay.
    if (raw.scriptOption->count() > 0) {
        options.mode = RunMode::Script;
        options.script = raw.script;
    } else if (raw.autoplayOption->count() > 0) {
        options.mode = RunMode::Autoplay;
        options.autoplayLevels = raw.autoplay;
    } else if (raw.headless) {
        options.mode = RunMode::Headless;
    }
    if (raw.recordOption->count() > 0) {
        // The player's input is what it writes: it needs the window.
        if (raw.headless) return failure("--record needs the window: it takes no --headless");
        options.record = raw.record;
    }

    if (raw.prefs->parsed()) {
        if (options.mode == RunMode::Script || options.frames || !options.record.empty())
            return failure("prefs takes no --script, --frames or --record");
        // Replaces the mode chosen above, so "--headless prefs list" runs as Prefs.
        options.mode = RunMode::Prefs;
        // List is assumed first; get changes it here, and set further down, once its key has been
        // checked.
        options.prefs.action = PrefsAction::List;
        if (raw.get->parsed()) options.prefs.action = PrefsAction::Get;
        const char* verb = raw.set->parsed() ? "set" : "get";
        // required() makes sure that a key is there, but a key given as "" satisfies it, so the
        // empty one is refused here.
        if ((raw.get->parsed() || raw.set->parsed()) && options.prefs.key.empty())
            return failure(std::string("prefs ") + verb + ": the setting name (key) must not be empty");
        if (raw.set->parsed()) {
            options.prefs.action = PrefsAction::Set;
            // The text becomes a typed value here, so one that doesn't fit its type is reported as
            // a usage error and never reaches the settings.
            const auto value = parseSettingValue(*valueTypeNamed(raw.prefsType), raw.prefsValue);
            if (!value) return failure("prefs set: '" + raw.prefsValue + "' is not a valid " + raw.prefsType);
            options.prefs.value = *value;
        }
    }

    if (raw.notifications->parsed()) {
        if (raw.prefs->parsed() || options.mode != RunMode::Windowed || options.frames || !options.record.empty()) {
            return failure("notifications takes no other command, --script, --frames, --headless or --record");
        }
        options.mode = RunMode::Notifications;
    }

    options.assetsDir = raw.assets;
    if (raw.save->parsed()) {
        if (raw.prefs->parsed() || raw.notifications->parsed() || options.mode != RunMode::Windowed || options.frames) {
            return failure("save takes no other command, --script, --frames or --headless");
        }
        options.mode = RunMode::Save;
        options.save.file = raw.saveFile;
        // One of the three actions must have been given, so when it is neither import nor reset it
        // is export.
        options.save.action = raw.saveImport->parsed()  ? SaveAction::Import
                              : raw.saveReset->parsed() ? SaveAction::Reset
                                                        : SaveAction::Export;
    }

    if (raw.balance->parsed()) {
        // A save command on the same line is caught by the mode test, because the block above has
        // already set the mode to Save.
        if (raw.prefs->parsed() || raw.notifications->parsed() || options.mode != RunMode::Windowed || options.frames ||
            !options.record.empty())
            return failure("balance takes no other command, --script, --frames, --autoplay, --headless or --record");
        const auto seeds = seedRange(raw.balanceSeeds);
        if (!seeds) return failure("balance --seeds: expected A-B with A <= B, got '" + raw.balanceSeeds + "'");
        // --levels has no default that counts as given. The merge table plays no seeds to a level,
        // so with --merge-table the option may be left out.
        if (raw.balanceLevels->count() == 0 && !options.balance.mergeTable)
            return failure("balance needs --levels N (or --merge-table)");
        options.mode = RunMode::Balance;
        options.balance.firstSeed = seeds->first;
        options.balance.lastSeed = seeds->second;
        options.tuningDir = raw.tuningDir;
    }

    ParsedCommandLine out;
    out.options = options;
    return out;
}

}  // namespace

// Never lets a parse error out as an exception: the caller gets options to run with, a text to
// print, or an error text with its exit code.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    CLI::App cli("Mergefront: buy heroes, merge them, and fight.", kProgram);
    RawArguments raw;
    AppOptions options;
    describeArguments(cli, raw, options);

    // CLI11 consumes the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // In CLI11 the version and help requests are thrown as exceptions derived from ParseError, so
    // their handlers must stand before the general one; behind it, --help would be reported as a
    // failure.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForVersion&) {
        ParsedCommandLine out;
        out.text = versionText() + "\n";
        return out;
    } catch (const CLI::CallForHelp&) {
        ParsedCommandLine out;
        out.text = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        return failure(e.what());
    }
    return interpret(raw, options);
}

}  // namespace app
