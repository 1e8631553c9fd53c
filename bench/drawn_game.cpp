/*
 * Builds one game for drawing and takes it down again: a session on a per-process scratch folder
 * is set up first, then the window, ad overlay and painter go over it. A scenario script can drive
 * the same session.
 */
#ifdef MF_HAVE_FRONTEND

#include "drawn_game.h"

#include <sstream>

#include <SDL.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/script/script_runner.h"

namespace bench {

// The process id keeps concurrent runs apart; within one process, only one game of a given name
// may live at a time, since they would share the folder.
DrawnGame::DrawnGame(const char* name, const std::function<void(app::Session&)>& setUp, bool forScripts)
    : dir_(std::filesystem::temp_directory_path() /
           ("mf-" + std::string(name) + "-bench-" + std::to_string(::getpid()))) {
    log_.setEchoToStderr(false);
    std::filesystem::create_directories(dir_);
    app::AppOptions options;
    options.mode = forScripts ? app::RunMode::Script : app::RunMode::Headless;
    options.dataDir = dir_;
    session_ = std::make_unique<app::Session>(options, dir_, log_);
    setUp(*session_);

    frontend::prepareSdlEnvironment(true, true);
    sdl_ = std::make_unique<frontend::SdlSession>(log_, name, 540, 960, true);
    // Without a window the painter stays null, so ok() is false and draw() must not be called.
    if (!sdl_->ok()) return;
    ads_ = std::make_unique<frontend::AdOverlay>(engine());
    painter_ = std::make_unique<frontend::FramePainter>(sdl_->renderer(), engine(), *ads_);
}

DrawnGame::~DrawnGame() {
    // Users go before what they use: the painter holds the renderer, engine and overlay.
    painter_.reset();
    ads_.reset();
    sdl_.reset();
    session_.reset();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

void DrawnGame::draw() {
    painter_->draw(viewport_);
    SDL_RenderPresent(sdl_->renderer());
    painter_->endFrame();
}

// What the script prints is dropped with the local stream.
std::string runScript(app::Session& session, std::string_view script) {
    std::ostringstream out;
    app::script::ScriptRunner runner(session.engine(), out);
    const auto error = runner.runText(script);
    return error ? app::script::describe(*error) : std::string();
}

}  // namespace bench

#endif  // MF_HAVE_FRONTEND
