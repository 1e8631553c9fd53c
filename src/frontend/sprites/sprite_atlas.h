#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class FileCache;
class Log;
}

namespace frontend {

struct SpriteDesign;

// The heights (pixels) every sprite is made at, smallest first.
inline constexpr int kSpriteLevelHeights[] = {32, 64, 128, 256};

// What a design paints (in grey or not) at every level, as a 64-bit key: the
// painting version, the design size and a recording of its calls.
uint64_t spriteKey(const SpriteDesign& design, bool grey);

struct SpriteLevel {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// One named sprite at a few resolutions, smallest first, so a small icon is not
// sampled down from a big picture.
struct Sprite {
    std::vector<SpriteLevel> levels;
    glm::vec2 designSize{100.0f, 100.0f};
    float border = 0.0f;        // design units kept unstretched at the corners; 0 = stretched
    float borderCanvas = 0.0f;  // canvas units the border shows at

    bool framed() const { return border > 0.0f; }
    // The level for a picture drawn `screenHeight` pixels tall, or for a frame whose
    // corners show `borderPixels` on screen.
    const SpriteLevel& levelForHeight(float screenHeight) const;
    const SpriteLevel& levelForBorder(float borderPixels) const;
    // The border as fractions of the texture (x of its width, y of its height).
    glm::vec2 borderUv() const { return {border / designSize.x, border / designSize.y}; }
};

// Every picture the UI and the world sprites use, drawn from shapes into textures
// the first time a name is asked for (no image files). An unknown name gets a
// plain rounded rectangle, logged once.
//
// With a file cache, the pictures painted are kept there, keyed by a recording of
// the design's calls (spriteKey), and read back instead of painted while the key
// matches.
class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* renderer, eng::Log& log, eng::FileCache* cache = nullptr);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // `grey`: the picture without its colour, for buttons that cannot be pressed.
    const Sprite& get(std::string_view name, bool grey = false);
    // Draws these now rather than on first use.
    void prepare(const std::vector<std::string>& names);

    // Pictures painted and pictures read from the cache so far.
    int painted() const { return painted_; }
    int fromCache() const { return fromCache_; }

private:
    Sprite make(std::string_view name, bool grey);
    SDL_Texture* texture(const void* argb, int width, int height, std::string_view name);

    SDL_Renderer* renderer_;
    eng::Log& log_;
    eng::FileCache* cache_;
    int painted_ = 0;
    int fromCache_ = 0;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace frontend
