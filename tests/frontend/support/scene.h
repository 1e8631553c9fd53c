#pragma once

#ifdef MF_HAVE_FRONTEND

// A game scene set up by a script, in process, with an off-screen window and SDL's
// software renderer to draw it in (front-end tests only).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/app_test_support.h"
#include "app/command_line.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "frontend/sdl_session.h"
#include "frontend/world/world_renderer.h"

namespace frontend_test {

using Picture = std::vector<uint32_t>;

// The game as a script leaves it, and an off-screen window with SDL's software
// renderer to draw it in.
class Scene {
public:
    explicit Scene(const std::string& script, int width = 540, int height = 960) : width_(width), height_(height) {
        log_.setEchoToStderr(false);
        app::AppOptions options;
        // Starts in the game scene as a scenario script does: a launch through the
        // splash would open with its app-open ad over everything.
        options.mode = app::RunMode::Script;
        options.dataDir = dir_.path();
        session_ = std::make_unique<app::Session>(options, dir_.path(), log_);
        session_->start();
        run(script);
        frontend::prepareSdlEnvironment(true, true);
        sdl_ = std::make_unique<frontend::SdlSession>(log_, "front end test", width, height, true);
    }
    ~Scene() {
        sdl_.reset();
        session_.reset();
    }

    bool ok() const { return sdl_->ok(); }
    eng::Engine& engine() { return session_->engine(); }
    eng::Log& log() { return log_; }
    SDL_Renderer* renderer() { return sdl_->renderer(); }
    int width() const { return width_; }
    int height() const { return height_; }

    void run(const std::string& script) {
        std::ostringstream out;
        app::script::ScriptRunner runner(engine(), out);
        const auto error = runner.runText(script);
        ASSERT_FALSE(error) << app::script::describe(*error);
    }

    // The whole output as it stands (0xRRGGBB).
    Picture read() {
        SDL_RenderSetViewport(renderer(), nullptr);
        Picture pic(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pic.data(), width_ * 4);
        for (uint32_t& p : pic) p &= 0xffffffu;
        return pic;
    }
    // Fills the whole output with one colour, so what a drawing leaves untouched shows.
    void paintOver(uint32_t rgb) {
        SDL_RenderSetViewport(renderer(), nullptr);
        SDL_SetRenderDrawColor(renderer(), (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255);
        SDL_RenderClear(renderer());
    }
    // The world alone, drawn by `world` over an output painted magenta.
    Picture draw(frontend::WorldRenderer& world) {
        paintOver(0xff00ffu);
        SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
        world.draw(engine());
        return read();
    }
    Picture drawFresh(frontend::WorldRenderer::Path path = frontend::WorldRenderer::Path::Automatic) {
        frontend::WorldRenderer world(renderer(), log_);
        world.setPath(path);
        return draw(world);
    }
    std::unique_ptr<frontend::WorldRenderer> makeWorld(frontend::WorldRenderer::Path path) {
        auto world = std::make_unique<frontend::WorldRenderer>(renderer(), log_);
        world->setPath(path);
        return world;
    }

    // The pixel a world point lands on.
    size_t pixel(glm::vec3 world) {
        const glm::vec3 s = engine().mainCamera()->worldToScreen(world);
        const int x = std::clamp(static_cast<int>(std::floor(s.x)), 0, width_ - 1);
        const int y = std::clamp(static_cast<int>(std::floor(s.y)), 0, height_ - 1);
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    // Any object by name, shown or hidden.
    eng::SceneObject* object(const std::string& name) {
        eng::SceneObject* found = nullptr;
        engine().forEachObject([&](eng::SceneObject& o) {
            if (found == nullptr && o.name() == name) found = &o;
        });
        return found;
    }

private:
    int width_;
    int height_;
    app_test::TempDir dir_;
    eng::Log log_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<frontend::SdlSession> sdl_;
};

inline int differing(const Picture& a, const Picture& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

}  // namespace frontend_test

#endif  // MF_HAVE_FRONTEND
