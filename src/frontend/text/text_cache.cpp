/*
 * Turns strings into textures and keeps each one under a key made of everything that shapes it. On
 * a miss, fit wraps the text at falling sizes until it fits the box, then compose draws the lines
 * into one surface and uploads it. Opened fonts stay for the life of the cache, one per size and
 * outline. endFrame moves on the frame count that entries are stamped with and drops those left
 * unused, so it has to follow the drawing of each frame.
 */
#include "frontend/text/text_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "frontend/text/font_file.h"

namespace frontend {

namespace {

// The test in endFrame is strict: an entry last used at frame 100 survives until the count reaches
// 341.
constexpr uint64_t kKeepFrames = 240;
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 220;
constexpr float kShrinkStep = 0.88f;
constexpr float kSmallest = 0.5f;  // of the asked size

// Zero for an empty line or a failed measure, so such a line counts as fitting any width.
int lineWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, eng::Log& log) : renderer_(renderer), log_(log) {
    fontPath_ = findFontFile();
    if (fontPath_.empty())
        log_.error("frontend: no DejaVu font found (install fonts-dejavu-core); texts are not drawn");
}

// Has to run while the renderer and SDL_ttf are still up, since the textures and fonts belong to
// them.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.picture.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// The outline is a setting of the opened font, so each outline width gets a font of its own and
// the plain one is never altered.
TTF_Font* TextCache::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (f == nullptr) {
        log_.error("frontend: cannot open font " + fontPath_ + ": " + TTF_GetError());
        // An empty path turns available() false, so one failed open stops all later text and the
        // error is not logged again every frame.
        fontPath_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

// Splits at newlines, then fills each line with as many words as fit. With maxWidth at zero or
// less only the newlines split.
std::vector<std::string> TextCache::wrap(TTF_Font* f, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets a trailing newline give a last empty line: "a" and a newline make two lines, "a"
    // and an empty one.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        if (maxWidth <= 0 || lineWidth(f, paragraph) <= maxWidth) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < paragraph.size()) {
                size_t next = paragraph.find(' ', pos);
                if (next == std::string::npos) next = paragraph.size();
                const std::string word = paragraph.substr(pos, next - pos);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // A word too wide by itself is not cut; it gets its own line, and fit then tries a
                // smaller size.
                if (!line.empty() && lineWidth(f, candidate) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                pos = next + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

TextPicture TextCache::compose(const std::vector<std::string>& lines, int pixelSize, int outline,
                               eng::TextAlign align) {
    TTF_Font* fill = font(pixelSize, 0);
    TTF_Font* edge = outline > 0 ? font(pixelSize, outline) : nullptr;
    if (fill == nullptr || (outline > 0 && edge == nullptr)) return {};
    const int skip = TTF_FontLineSkip(fill);
    // Starts at 1 so that lines with no measurable width still give a surface of a valid size.
    int widest = 1;
    for (const std::string& l : lines) widest = std::max(widest, lineWidth(fill, l));
    // The edge sticks out on all four sides of the block: 3 lines, the widest 100, with a line
    // skip of 20 and an outline of 2 make 104 x 64.
    const int w = widest + 2 * outline, h = skip * static_cast<int>(lines.size()) + 2 * outline;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return {};
    SDL_FillRect(block, nullptr, 0);
    // A multiplying tint colours the white letters and leaves the black edge black.
    const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int lw = lineWidth(fill, lines[i]);
        const int x = align == eng::TextAlign::Left    ? 0
                      : align == eng::TextAlign::Right ? widest - lw
                                                       : (widest - lw) / 2;
        const int y = static_cast<int>(i) * skip;
        if (edge != nullptr) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(edge, lines[i].c_str(), black)) {
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_Rect at{x, y, s->w, s->h};
                SDL_BlitSurface(s, nullptr, block, &at);
                SDL_FreeSurface(s);
            }
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(fill, lines[i].c_str(), white)) {
            // Over an edge the letters blend; alone they are copied, so their soft
            // edges keep their own colour instead of darkening.
            SDL_SetSurfaceBlendMode(s, edge != nullptr ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // The outlined rendering is larger by the outline on each side, so the letters move in
            // by that much to sit in the middle of their edge.
            SDL_Rect at{x + outline, y + outline, s->w, s->h};
            SDL_BlitSurface(s, nullptr, block, &at);
            SDL_FreeSurface(s);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (texture == nullptr) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return TextPicture{texture, w, h};
}

// The pointer leads into a map entry, which later insertions do not move; it holds until endFrame
// drops the entry, so ask again each frame instead of keeping it.
const TextPicture* TextCache::fit(const std::string& text, float pixelSize, int outline, glm::vec2 box,
                                  eng::TextAlign align) {
    // Written as a negated >= so that a NaN size is turned away too.
    if (!available() || text.empty() || !(pixelSize >= 1.0f)) return nullptr;
    const int asked = static_cast<int>(
        std::lround(std::clamp(pixelSize, static_cast<float>(kMinPixels), static_cast<float>(kMaxPixels))));
    // A NaN or infinite side becomes 0, which means no limit; the clamp keeps the conversion to
    // int in range.
    auto extent = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 16384.0f)) : 0; };
    const int boxW = extent(box.x), boxH = extent(box.y);
    // Uses the rounded values, so sizes 20.2 and 20.4 share one picture. The separator character
    // marks where the text ends and the numbers begin.
    const std::string key = text + '\x1f' + std::to_string(asked) + '/' + std::to_string(outline) + '/' +
                            std::to_string(boxW) + 'x' + std::to_string(boxH) + '/' +
                            std::to_string(static_cast<int>(align));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.picture;
    }
    int size = asked;
    std::vector<std::string> lines;
    for (;;) {
        TTF_Font* f = font(size, 0);
        if (f == nullptr) return nullptr;
        // The edge takes room on both sides: a box 200 wide with an outline of 3 wraps at 194.
        lines = wrap(f, text, boxW > 0 ? boxW - 2 * outline : 0);
        if (boxW <= 0 || boxH <= 0) break;
        int widest = 0;
        for (const std::string& l : lines) widest = std::max(widest, lineWidth(f, l));
        const int tall = TTF_FontLineSkip(f) * static_cast<int>(lines.size());
        // Allows one pixel of slack in width and a quarter in height, so a box 40 high takes lines
        // up to 50 tall in all.
        const bool fits = widest + 2 * outline <= boxW + 1 && tall <= boxH + boxH / 4;
        const int smaller = static_cast<int>(static_cast<float>(size) * kShrinkStep);
        // Gives up at half the asked size or 6 pixels, whichever is larger, and the text may then
        // overflow the box. Asked for 40, it tries 40, 35, 30, 26 and 22, then stops because 19 is
        // under 20.
        if (fits || smaller < std::max(kMinPixels, static_cast<int>(static_cast<float>(asked) * kSmallest))) break;
        size = smaller;
    }
    const TextPicture picture = compose(lines, size, outline, align);
    // A failure is not stored, so the next call tries again.
    if (picture.texture == nullptr) return nullptr;
    Entry& e = entries_[key];
    e.picture = picture;
    e.lastUsed = frame_;
    return &e.picture;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.picture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
