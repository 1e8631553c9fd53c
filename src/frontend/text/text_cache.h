#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>
#include <glm/glm.hpp>

#include "engine/ui/ui_text.h"

namespace eng {
class Log;
}

namespace frontend {

// A rendered block of text: white letters (tinted when drawn) with an optional
// black edge, as one texture.
struct TextPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Renders text with SDL2_ttf (DejaVu Sans Bold) and keeps each picture while it is
// drawn; pictures not used for a few seconds are dropped, so changing numbers do
// not pile up.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, eng::Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool available() const { return !fontPath_.empty(); }

    // The text laid out to fit `box` (pixels): wrapped at words to the box width and,
    // when it still does not fit, made smaller (down to about half the size).
    // A box of 0 x 0 never wraps or shrinks. Null when nothing can be drawn.
    const TextPicture* fit(const std::string& text, float pixelSize, int outline, glm::vec2 box, eng::TextAlign align);

    // Call once a frame, after drawing.
    void endFrame();

private:
    struct Entry {
        TextPicture picture;
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(int pixelSize, int outline);
    std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int maxWidth);
    TextPicture compose(const std::vector<std::string>& lines, int pixelSize, int outline, eng::TextAlign align);

    SDL_Renderer* renderer_;
    eng::Log& log_;
    std::string fontPath_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by pixel size and outline
    std::map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace frontend
