#pragma once

#ifdef MF_HAVE_FRONTEND

// The game as the program runs it (settings in a temporary data folder, the local
// ad service with its banner), with an off-screen 540x960 window on SDL's software
// renderer (the screenshot path) and the front end's painter over it: what the
// draw benches share.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "frontend/ads/ad_overlay.h"
#include "frontend/frame_painter.h"
#include "frontend/sdl_session.h"
#include "frontend/viewport.h"

namespace bench {

class DrawnGame {
public:
    // `setUp` brings the game to the state measured, before the window opens. A
    // session for scripts starts in the game scene, as scenario scripts do.
    DrawnGame(const char* name, const std::function<void(app::Session&)>& setUp, bool forScripts = false);
    ~DrawnGame();
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    bool ok() const { return painter_ != nullptr; }
    app::Session& session() { return *session_; }
    eng::Engine& engine() { return session_->engine(); }

    // What the window does each frame after the game's step: draw, present, end the
    // frame (pictures no longer drawn are dropped).
    void draw();

    // For benches that present through the window's own machinery (the pacer).
    SDL_Renderer* renderer() const { return sdl_->renderer(); }
    frontend::FramePainter& painter() { return *painter_; }
    const frontend::Viewport& viewport() const { return viewport_; }

private:
    std::filesystem::path dir_;
    eng::Log log_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<frontend::SdlSession> sdl_;
    std::unique_ptr<frontend::AdOverlay> ads_;
    std::unique_ptr<frontend::FramePainter> painter_;
    frontend::Viewport viewport_ = frontend::Viewport::letterbox(540, 960);
};

// Runs a scenario script (tests/scenarios' language) against the session; an empty
// string when it ran through, else what stopped it.
std::string runScript(app::Session& session, std::string_view script);

}  // namespace bench

#endif  // MF_HAVE_FRONTEND
