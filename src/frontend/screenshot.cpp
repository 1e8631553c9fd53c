/*
 * Copies the renderer's current output into a 32-bit surface, makes it opaque and saves it as a
 * PNG, logging the result.
 */
#include "frontend/screenshot.h"

#include <SDL_image.h>

#include "engine/log/log.h"

namespace frontend {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, eng::Log& log) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log.error(std::string("frontend: screenshot: no output size: ") + SDL_GetError());
        return false;
    }
    // From here on there is one exit, so the surface is freed whether reading or saving fails or
    // both succeed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        log.error(std::string("frontend: screenshot: ") + SDL_GetError());
        return false;
    }
    // Read the whole output, not just the game's viewport.
    SDL_RenderSetViewport(renderer, nullptr);
    // The viewport was reset just above and is not put back, so a caller that goes on drawing in
    // its own viewport must set it again.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (ok) {
        // The picture is opaque whatever alpha the drawing left behind.
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, which may be larger than w * 4.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
    }
    if (!ok) {
        log.error(std::string("frontend: screenshot: cannot read the pixels: ") + SDL_GetError());
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        log.error("frontend: screenshot: cannot write " + path + ": " + IMG_GetError());
        ok = false;
    } else {
        log.info("frontend: screenshot written to " + path);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace frontend
