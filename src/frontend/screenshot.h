#pragma once

#include <string>

#include <SDL.h>

namespace eng {
class Log;
}

namespace frontend {

// Writes what the renderer has drawn so far (the whole output, before it is
// presented) to a PNG file. False, logged, when it cannot.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, eng::Log& log);

}  // namespace frontend
