/*
 * Searches a fixed list of places for a font; fontProblem goes on to open the first hit, so it
 * reports on the same file findFontFile returns.
 */
#include "frontend/text/font_file.h"

#include <filesystem>

#include <SDL_ttf.h>

namespace frontend {

namespace {

// Tried in order, so the bold face wins where both are installed.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

}  // namespace

std::string findFontFile() {
    for (const char* path : kFontFiles) {
        // With an error_code a failed lookup does not throw; that place counts as missing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::string fontProblem() {
    const std::string path = findFontFile();
    if (path.empty()) {
        std::string searched;
        for (const char* p : kFontFiles) {
            if (!searched.empty()) searched += ", ";
            searched += p;
        }
        return "no DejaVu font found (install fonts-dejavu-core); looked for " + searched;
    }
    if (TTF_Init() != 0) return std::string("the font library does not start: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    std::string problem;
    // TTF_GetError is read before TTF_CloseFont and TTF_Quit run.
    if (font == nullptr) problem = "the font file " + path + " does not open: " + TTF_GetError();
    if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();
    return problem;
}

}  // namespace frontend
