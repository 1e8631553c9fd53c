#pragma once

#include <SDL.h>

namespace eng {
class Log;
}

namespace frontend {

// Sets SDL's environment before SDL_Init. A screenshot or headless run renders with
// the software renderer (the same pixels on every machine), with the dummy sound
// driver, and off screen when asked to or when there is no display.
void prepareSdlEnvironment(bool screenshot, bool headless);

// SDL with video, TTF and the PNG writer; audio is opened by the audio backend.
// Also owns the window and its renderer. Check ok() after construction (failures
// are logged).
class SdlSession {
public:
    SdlSession(eng::Log& log, const char* title, int width, int height, bool softwareRenderer);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    bool sdl_ = false;
    bool ttf_ = false;
    bool image_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace frontend
