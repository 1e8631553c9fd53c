#include "app/script/script_runner.h"

#include <algorithm>
#include <cstdio>

#include "app/script/script_dump.h"
#include "app/script/script_lookup.h"
#include "app/script/script_parser.h"
#include "app/setting_text.h"
#include "engine/audio/audio_system.h"
#include "engine/files/data_file.h"
#include "engine/input/pointer.h"
#include "engine/log/log_text.h"
#include "engine/settings/settings_store.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "platform/ads/ad_outcomes.h"
#include "platform/ads/local_mediation_service.h"
#include "platform/appopen/local_app_open_service.h"
#include "platform/local_services/local_services.h"

namespace app::script {

namespace {

// A name from the script quoted in an error, escaped as the parser's errors are.
std::string inQuotes(const std::string& s) { return "'" + eng::shownText(s) + "'"; }

}  // namespace

ScriptRunner::ScriptRunner(eng::Engine& engine, std::ostream& out) : engine_(engine), out_(out), gestures_(engine) {}

std::optional<ScriptError> ScriptRunner::run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        if (Failure failure = runCommand(command)) return ScriptError{command.line, *failure};
    }
    out_.flush();
    return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::runText(std::string_view text) {
    ParsedScript parsed = parseScript(text);
    if (parsed.error) return parsed.error;
    return run(parsed.commands);
}

// Frames each command runs: load 1 (after building the scene), frames N, wait as
// many as the time takes, press 1 (after the click), tap-world 1, drag-cell and
// line-cells one per pointer step plus the release frame, drag-hold the same without
// the release (the finger stays down until the next pointer command lifts it). The
// others run none (`pointer` only queues its event for the next frame); the wall clock
// runs on with the frames between the clock commands. Between pause and resume the
// frames run nothing (no time passes) and wait fails.
ScriptRunner::Failure ScriptRunner::runCommand(const Command& c) {
    switch (c.op) {
        case Op::Seed:
            engine_.random().reseed(c.count);
            return std::nullopt;
        case Op::PrefsSet:
        case Op::PrefsSetQuoted:
            return setPref(c);
        case Op::Load:
            return load(c.name);
        case Op::Frames:
            for (uint64_t i = 0; i < c.count; ++i) engine_.runFrame();
            return std::nullopt;
        case Op::Wait:
            return wait(c.seconds);
        case Op::Press:
            return press(c.name);
        case Op::TapWorld:
            return gestures_.tap(c.point);
        case Op::DragCell:
            return gestures_.drag(c.cells, PointerGestures::kDragFrames, PointerGestures::Aim::Cells);
        case Op::DragHold:
            return gestures_.drag(c.cells, PointerGestures::kDragFrames, PointerGestures::Aim::Cells, false);
        case Op::LineCells:
            return gestures_.drag(c.cells, PointerGestures::kLineFramesPerCell, PointerGestures::Aim::Units);
        case Op::Ads:
            return pushAd(c.outcome);
        case Op::PrintPref:
            return printPref(c.name);
        case Op::PrintText:
            return printText(c.name);
        case Op::PrintActive:
            return printActive(c.name);
        case Op::Dump:
            writeDump(engine_, out_);
            return std::nullopt;
        case Op::ClockMove:
        case Op::ClockSet:
            return moveClock(c);
        case Op::Service:
            return setService(c);
        case Op::PrintClock:
            return printClock();
        case Op::PrintSounds:
            return printSounds();
        case Op::Pause:
        case Op::Resume:
            engine_.setApplicationPaused(c.op == Op::Pause);
            return std::nullopt;
        case Op::PrintAudio:
            return printAudio();
        case Op::PrintRecords:
            return printRecords(c);
        case Op::Launch:
            return launch();
        case Op::PrefsClear:
            return clearPrefs();
        case Op::Pointer:
            return feedPointer(c);
        case Op::Back:
            engine_.ui().back();
            return std::nullopt;
        case Op::AdClose:
            return closeAd();
        case Op::CancelPress:
            engine_.ui().cancelPress();
            return std::nullopt;
    }
    return "unhandled command";
}

ScriptRunner::Failure ScriptRunner::wait(double seconds) {
    // Like Engine::runFor, but a game paused for good (time scale 0, or the
    // application in the background) fails the wait instead of hanging the run.
    if (engine_.applicationPaused()) return "wait: the game is paused (resume it first)";
    constexpr int kFrozenFramesAllowed = 600;
    const double end = engine_.time().time() + seconds - 1e-9;
    int frozen = 0;
    while (engine_.time().time() < end) {
        engine_.runFrame();
        frozen = engine_.time().deltaTime() > 0.0 ? 0 : frozen + 1;
        if (frozen >= kFrozenFramesAllowed) return "wait: game time has stopped (time scale 0)";
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::setPref(const Command& c) {
    eng::SettingsStore* store = engine_.settings();
    if (store == nullptr) return "prefs-set: this run has no settings store";
    storeSetting(*store, c.name, c.value);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::load(const std::string& scene) {
    if (!engine_.hasScene(scene)) return "load: no scene named " + inQuotes(scene);
    engine_.loadSceneNow(scene);
    engine_.runFrame();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::press(const std::string& name) {
    eng::UiButton* button = findNamedWith<eng::UiButton>(engine_, name, false);
    if (button == nullptr) {
        if (findNamedWith<eng::UiButton>(engine_, name, true) != nullptr)
            return "press: button " + inQuotes(name) + " is hidden";
        return "press: no active button named " + inQuotes(name);
    }
    if (!button->interactable) return "press: button " + inQuotes(name) + " is not interactable";
    if (!engine_.ui().click(button->object())) return "press: button " + inQuotes(name) + " is switched off";
    engine_.runFrame();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::pushAd(platform::RewardedOutcome outcome) {
    auto* ads = engine_.service<platform::ScriptedAdOutcomes>();
    if (ads == nullptr) return "ads: this run has no rewarded-video outcome queue";
    ads->push(outcome);
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::setService(const Command& c) {
    auto* services = engine_.service<platform::LocalServices>();
    if (services == nullptr) return "service: this run has no local services to set";
    if (auto error = services->applySetting(c.name, c.setting)) return "service: " + *error;
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::moveClock(const Command& c) {
    auto* clock = engine_.service<eng::SettableWallClock>();
    if (clock == nullptr) return "clock: this run's wall clock cannot be moved";
    if (c.op == Op::ClockSet) {
        if (!clock->set(c.civil)) return "clock: " + eng::formatCivilTime(c.civil) + " is not a valid date and time";
        return std::nullopt;
    }
    if (!clock->move(c.seconds)) {
        return "clock: the move would leave the years " + std::to_string(eng::kFirstYear) + "-" +
               std::to_string(eng::kLastYear);
    }
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::printClock() {
    const auto* clock = engine_.service<eng::WallClock>();
    if (clock == nullptr) return "print-clock: this run has no wall clock";
    out_ << "clock=" << eng::formatCivilTime(clock->now().local) << '\n';
    return std::nullopt;
}

// "sounds: click win" in the order they started, "sounds: (none)" when nothing
// started; more than the audio log keeps are counted first: "sounds: (3 not kept) ...".
ScriptRunner::Failure ScriptRunner::printSounds() {
    const eng::AudioSystem& audio = engine_.audio();
    const uint64_t started = audio.startedCount();
    const uint64_t fresh = started - soundsSeen_;
    soundsSeen_ = started;
    const std::vector<eng::PlayedSound> kept = audio.recentlyPlayed();
    const size_t shown = static_cast<size_t>(std::min<uint64_t>(fresh, kept.size()));
    out_ << "sounds:";
    if (fresh == 0) out_ << " (none)";
    if (fresh > shown) out_ << " (" << fresh - shown << " not kept)";
    for (size_t i = kept.size() - shown; i < kept.size(); ++i) out_ << ' ' << kept[i].clip;
    out_ << '\n';
    return std::nullopt;
}

// "audio running: music run", the clips of the voices playing in the order they
// started, "(none)" for none; "audio paused: ..." while the application is paused.
ScriptRunner::Failure ScriptRunner::printAudio() {
    const eng::AudioSystem& audio = engine_.audio();
    const std::vector<std::string> clips = audio.playingClips();
    out_ << "audio " << (audio.paused() ? "paused" : "running") << ':';
    if (clips.empty()) out_ << " (none)";
    for (const std::string& clip : clips) out_ << ' ' << clip;
    out_ << '\n';
    return std::nullopt;
}

// "NAME: LINE" for each whole line NAME.jsonl gained since the last print-records
// NAME that holds TEXT (every line without one), or "NAME: (none)". A file that
// shrank (rotated) is read from its start.
ScriptRunner::Failure ScriptRunner::printRecords(const Command& c) {
    const eng::SettingsStore* store = engine_.settings();
    if (store == nullptr || store->path().empty()) return "print-records: this run has no data folder";
    const eng::DataFileText file = eng::readDataFile(store->path().parent_path() / (c.name + ".jsonl"));
    if (!file.text && !file.missing) return "print-records: " + c.name + ".jsonl: " + file.problem;
    const std::string text = file.text.value_or("");
    size_t& seen = recordsSeen_[c.name];
    if (text.size() < seen) seen = 0;
    int shown = 0;
    for (size_t end = text.find('\n', seen); end != std::string::npos; end = text.find('\n', seen)) {
        const std::string_view line(text.data() + seen, end - seen);
        seen = end + 1;
        if (line.find(c.setting) == std::string_view::npos) continue;
        out_ << c.name << ": " << eng::shownText(line, eng::kShownPathLimit) << '\n';
        ++shown;
    }
    if (shown == 0) out_ << c.name << ": (none)\n";
    return std::nullopt;
}

// The run was set up from it before it started (app/run.cpp); here it only checks
// that nothing ran before it.
ScriptRunner::Failure ScriptRunner::launch() {
    if (engine_.frameCount() > 0) return "launch: the run has started already (it must come before any frame)";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::clearPrefs() {
    eng::SettingsStore* store = engine_.settings();
    if (store == nullptr) return "prefs-clear: this run has no settings store";
    store->deleteAll();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::feedPointer(const Command& c) {
    const glm::vec2 canvas(c.point.x, c.point.y);
    const glm::vec2 size = engine_.ui().canvasSize();
    if (canvas.x < 0.0f || canvas.y < 0.0f || canvas.x > size.x || canvas.y > size.y) {
        char text[128];
        std::snprintf(text, sizeof text, "pointer: (%g, %g) is off the canvas (%g x %g)", canvas.x, canvas.y, size.x,
                      size.y);
        return std::string(text);
    }
    const glm::vec2 screen = engine_.ui().canvasToScreen(canvas);
    eng::Pointer& pointer = engine_.pointer();
    switch (c.pointer) {
        case PointerAction::Down:
            pointer.feedDown(screen);
            break;
        case PointerAction::Move:
            pointer.feedMove(screen);
            break;
        case PointerAction::Up:
            pointer.feedUp(screen);
            break;
    }
    return std::nullopt;
}

// As the window's ad overlay does: the app-open ad is drawn on top, so its button is
// the one pressed when it shows.
ScriptRunner::Failure ScriptRunner::closeAd() {
    auto* appOpen = engine_.service<platform::LocalAppOpenService>();
    if (appOpen != nullptr && appOpen->screenState().onScreen) {
        appOpen->closeCurrentAd();
        return std::nullopt;
    }
    auto* ads = engine_.service<platform::LocalMediationService>();
    if (ads == nullptr || ads->screenState().onScreen == platform::AdOnScreen::None) {
        return "ad-close: no full-screen ad is showing";
    }
    ads->closeCurrentAd();
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::printPref(const std::string& key) {
    const eng::SettingsStore* store = engine_.settings();
    if (store == nullptr) return "print-pref: this run has no settings store";
    for (const auto& entry : store->entries()) {
        if (entry.key == key) {
            out_ << key << '=' << entry.text << '\n';
            return std::nullopt;
        }
    }
    out_ << key << "=<unset>\n";
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::printText(const std::string& name) {
    const eng::UiText* text = findNamedWith<eng::UiText>(engine_, name, true);
    if (text == nullptr) {
        if (findNamed(engine_, name, true) != nullptr) return "print-text: " + inQuotes(name) + " has no text";
        return "print-text: no object named " + inQuotes(name);
    }
    out_ << name << ": " << text->text << '\n';
    return std::nullopt;
}

ScriptRunner::Failure ScriptRunner::printActive(const std::string& name) {
    const eng::SceneObject* object = findNamed(engine_, name, true);
    if (object == nullptr) return "print-active: no object named " + inQuotes(name);
    out_ << name << ": " << (object->activeInHierarchy() ? "true" : "false") << '\n';
    return std::nullopt;
}

}  // namespace app::script
