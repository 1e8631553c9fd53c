#include "app/run.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/data_folder.h"
#include "app/prefs_command.h"
#include "app/script/script_parser.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/log/log.h"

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
    // Scenes cannot ask to quit yet (the engine has no quit request), so a run
    // without --frames stops at the frame limit.
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    session.engine().runFrames(frames);
    log.info("headless run: " + std::to_string(frames) + " frames in scene " + session.engine().activeScene());
    return session.finish() ? 0 : 1;
}

// The windowed front end plugs in here: it will build its window, drive the same
// Session frame by frame from SDL events and draw it. Until it exists the game runs
// headless.
int runWindowed(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log) {
    std::cerr << "mergefront: the game window is not built yet; running headless\n";
    return runHeadless(options, dataDir, log);
}

int runScript(const AppOptions& options, const std::filesystem::path& dataDir, eng::Log& log) {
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
    Session session(options, dataDir, log);
    session.start();
    script::ScriptRunner runner(session.engine(), std::cout);
    const auto error = runner.run(parsed.commands);
    std::cout.flush();
    const bool saved = session.finish();
    if (error) {
        std::cerr << script::describe(*error) << '\n';
        return 1;
    }
    return saved ? 0 : 1;
}

}  // namespace

int runApp(const AppOptions& options) {
    const std::filesystem::path dataDir = chooseDataDir(options.dataDir);
    std::string why;
    if (!ensureDataDir(dataDir, why)) {
        std::cerr << "mergefront: cannot use the data folder: " << why << '\n';
        return 1;
    }
    eng::Log log;
    if (!log.openFile((dataDir / "mergefront.log").string())) {
        log.error("cannot open the log file in " + dataDir.string());
    }
    switch (options.mode) {
        case RunMode::Prefs:
            return runPrefsCommand(options, dataDir, log);
        case RunMode::Script:
            return runScript(options, dataDir, log);
        case RunMode::Headless:
            return runHeadless(options, dataDir, log);
        case RunMode::Windowed:
            return runWindowed(options, dataDir, log);
    }
    return 2;
}

}  // namespace app
