#include "frontend/sdl_session.h"

#include <cstdlib>
#include <string>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log/log.h"

namespace frontend {

namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

void prepareSdlEnvironment(bool screenshot, bool headless) {
    if (headless || (screenshot && !hasDisplay())) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (screenshot || headless) {
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}

SdlSession::SdlSession(eng::Log& log, const char* title, int width, int height, bool softwareRenderer) {
    // Touches are read as finger events; no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The software renderer presents through the window's framebuffer. Left to
    // itself SDL backs that with an OpenGL texture, which on a machine without a GPU
    // loads Mesa's software GL (over 80 MB resident) only to copy a picture; the
    // plain X11 (shared memory) framebuffer does the same for far less. The
    // variable of the same name still decides when it is set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log.error(std::string("frontend: SDL_Init failed: ") + SDL_GetError());
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        log.error(std::string("frontend: TTF_Init failed: ") + TTF_GetError());
        return;
    }
    ttf_ = true;
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        log.error(std::string("frontend: cannot open the window: ") + SDL_GetError());
        return;
    }
    const Uint32 flags =
        softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        log.error(std::string("frontend: cannot create a renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        log.info(std::string("frontend: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer");
    }
}

SdlSession::~SdlSession() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace frontend
