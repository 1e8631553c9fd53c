#include "app/run.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/asset_folder.h"
#include "app/autoplay/autoplay_bot.h"
#include "app/balance/balance_command.h"
#include "app/data_folder.h"
#include "app/displayed_frame.h"
#include "app/notifications_command.h"
#include "app/prefs_command.h"
#include "app/save_command.h"
#include "app/record/recording_header.h"
#include "app/script/script_parser.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/log/log.h"
#include "engine/log/log_text.h"

namespace app {

namespace {

// A headless run with no --frames stops after this many frames.
constexpr int kDefaultHeadlessFrames = 600;

int runPrefsCommand(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log) {
    // The output is for reading by scripts too: log lines stay in the log file.
    log.setEchoToStderr(false);
    const auto store = eng::SettingsStore::open(dataDir, log);
    return runPrefs(options.prefs, *store, std::cout, std::cerr);
}

int runHeadless(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log) {
    Session session(options, dataDir, log);
    session.start();
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    int ran = 0;
    for (; ran < frames && !session.engine().quitRequested(); ++ran) runDisplayedFrame(session.engine());
    log.info("headless run: " + std::to_string(ran) + " frames in scene " + session.engine().activeScene());
    return session.finish() ? 0 : 1;
}

bool writeRecordingHeader(const AppOptions& options, Session& session) {
    const auto* clock = session.engine().service<eng::WallClock>();
    std::ofstream file(options.record, std::ios::binary | std::ios::trunc);
    if (clock != nullptr) file << record::recordingHeader(options, session.settings(), *clock);
    file.flush();
    if (!file || clock == nullptr) {
        std::cerr << "mergefront: cannot write the recording " << options.record.string() << '\n';
        return false;
    }
    return true;
}

int runWindowed(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log,
                const WindowRunner& window) {
    if (!window && !options.record.empty()) {
        std::cerr << "mergefront: this build has no game window; there is no play to record\n";
        return 1;
    }
    if (!window) {
        std::cerr << "mergefront: this build has no game window; running headless\n";
        AppOptions headless = options;  // and reads the settable wall clock, as headless runs do
        headless.mode = RunMode::Headless;
        return runHeadless(headless, dataDir, log);
    }
    Session session(options, dataDir, log);
    // The recorded play opens with where the window starts; its recorder appends the rest.
    if (!options.record.empty() && !writeRecordingHeader(options, session)) return 1;
    session.start();
    const int code = window(session, options);
    return session.finish() ? code : 1;
}

int runScript(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log,
              const WindowRunner& window) {
    // A folder opens as a stream that reads as empty, which would run as an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(options.script, ignored)) {
        std::cerr << "script error: cannot read " << options.script.string() << ": it is a folder\n";
        return 1;
    }
    std::ifstream file(options.script, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        std::cerr << "script error: cannot read " << options.script.string() << '\n';
        return 1;
    }
    const script::ParsedScript parsed = script::parseScript(text.str());
    if (parsed.error) {
        std::cerr << script::describe(*parsed.error) << '\n';
        return 1;
    }
    // A recorded play sets the run up as the window had it and starts with no scene: its
    // own commands restore the store and build the scene. Other scripts begin in the
    // game scene after its first frame.
    const script::Command* launch = script::launchOf(parsed);
    AppOptions run = options;
    if (launch != nullptr) {
        run.seed = launch->count;
        run.noAds = launch->launch.noAds;
        run.offline = launch->launch.offline;
        run.level = launch->launch.level;
    }
    Session session(run, dataDir, log);
    if (launch == nullptr) {
        session.start();
        session.engine().runFrame();  // the start scene's start-up has run before the first command
    }
    script::ScriptRunner runner(session.engine(), std::cout);
    const auto error = runner.run(parsed.commands);
    std::cout.flush();
    int drawn = 0;
    if (!error && !options.screenshot.empty()) {
        // The picture of where the script left the game: one more frame, drawn; a recorded
        // play is drawn where it ends, as the window showed it last.
        AppOptions shot = run;
        shot.frames = launch != nullptr ? 0 : 1;
        drawn = window ? window(session, shot) : 1;
        if (!window) std::cerr << "mergefront: this build has no game window; no screenshot\n";
    }
    const bool saved = session.finish();
    if (error) {
        std::cerr << script::describe(*error) << '\n';
        return 1;
    }
    return saved ? drawn : 1;
}

int runAutoplay(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log) {
    log.setEchoToStderr(false);  // the report goes to stdout; the log stays in its file
    Session session(options, dataDir, log);
    session.start();
    session.engine().runFrame();
    autoplay::AutoplayBot bot(session.engine(), std::cout, {options.autoplayDuels, false, options.seed});
    // An analytics service set to be unusable writes its one error line at start-up,
    // as the settings asked: that line is no fault of the game.
    const size_t expectedErrors =
        session.services().config().analytics.status != platform::DependencyStatus::Available ? 1 : 0;
    bot.expectErrorLines(expectedErrors);
    const int code = bot.play(options.autoplayLevels);
    const bool saved = session.finish();
    if (log.errorCount() > expectedErrors) {
        std::cout << "autoplay: the log has " << log.errorCount() << " error lines; see "
                  << (dataDir / "mergefront.log").string() << '\n';
        return 1;
    }
    return saved ? code : 1;
}

}  // namespace

int runApp(const AppOptions& given, const WindowRunner& window, const WindowCheck& windowCheck) {
    AppOptions options = given;
    const bool playsTheGame =
        options.mode != RunMode::Prefs && options.mode != RunMode::Notifications && options.mode != RunMode::Save;
    if (playsTheGame) {
        // Every asset file is found and checked before anything starts, so a broken
        // install stops here with one line rather than a game that half starts.
        const AssetLocation assets = locateAssets(currentAssetPlaces(options.assetsDir));
        if (!assets.dir) {
            std::cerr << "mergefront: cannot start: " << assets.error << '\n';
            return 1;
        }
        options.assetsDir = *assets.dir;
        const bool drawn = options.mode == RunMode::Windowed || !options.screenshot.empty();
        if (drawn && window && windowCheck) {
            if (const std::string problem = windowCheck(); !problem.empty()) {
                std::cerr << "mergefront: cannot start: " << problem << '\n';
                return 1;
            }
        }
    }
    const std::filesystem::path dataDir = chooseDataDir(options.dataDir);
    std::string why;
    if (!ensureDataDir(dataDir, why)) {
        std::cerr << "mergefront: cannot use the data folder: " << why << '\n';
        return 1;
    }
    // Everything that writes the store holds the folder; reading the settings does not need to.
    // The balance lab keeps its games in memory and never touches the store.
    const bool reads = (options.mode == RunMode::Prefs && options.prefs.action != PrefsAction::Set) ||
                       options.mode == RunMode::Notifications || options.mode == RunMode::Balance ||
                       (options.mode == RunMode::Save && options.save.action == SaveAction::Export);
    std::optional<DataFolderLock> lock;
    if (!reads) {
        lock = DataFolderLock::take(dataDir, why);
        if (!lock) {
            std::cerr << "mergefront: " << why << '\n';
            return 1;
        }
    }
    eng::Log log;
    if (!log.openFile((dataDir / "mergefront.log").string())) {
        log.error("cannot use the log file: " + eng::shownText(log.fileProblem(), eng::kShownPathLimit) +
                  "; the log goes to stderr only");
    }
    switch (options.mode) {
        case RunMode::Prefs:
            return runPrefsCommand(options, dataDir, log);
        case RunMode::Notifications:
            return runNotificationsList(dataDir, std::cout, std::cerr);
        case RunMode::Save:
            log.setEchoToStderr(false);  // what matters is said on stdout and stderr; details stay in the log
            return runSave(options.save, dataDir, log, std::cout, std::cerr);
        case RunMode::Script:
            return runScript(options, dataDir, log, window);
        case RunMode::Autoplay:
            return runAutoplay(options, dataDir, log);
        case RunMode::Balance:
            log.setEchoToStderr(false);
            return balance::runBalance(options, std::cout, std::cerr);
        case RunMode::Headless:
            if (!options.screenshot.empty()) return runWindowed(options, dataDir, log, window);
            return runHeadless(options, dataDir, log);
        case RunMode::Windowed:
            return runWindowed(options, dataDir, log, window);
    }
    return 2;
}

}  // namespace app
