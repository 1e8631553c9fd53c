// Paints the program's icon (the sprite design "app_icon") at every size the desktop
// asks for: OUT/<n>x<n>/apps/mergefront.png, laid out as share/icons/hicolor wants it.
// Run by the build; usage: mf_make_icons OUT

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/art/sprites/sprite_catalog.h"
#include "frontend/sprites/sprite_painter.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mf_make_icons OUT\n");
        return 2;
    }
    frontend::SpriteDesign design;
    if (!frontend::findSpriteDesign("app_icon", design)) {
        std::fprintf(stderr, "mf_make_icons: no sprite design named app_icon\n");
        return 1;
    }
    for (const int size : kSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / name / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        frontend::SpritePainter painter(design.size, size);
        design.paint(painter);
        SDL_Surface* picture = painter.toSurface();
        const std::string file = (dir / "mergefront.png").string();
        const bool written = picture != nullptr && IMG_SavePNG(picture, file.c_str()) == 0;
        SDL_FreeSurface(picture);
        if (!written) {
            std::fprintf(stderr, "mf_make_icons: cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
