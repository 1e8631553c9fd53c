/*
 * Turns named sprite designs into SDL textures at several heights and keeps them for reuse by name
 * and colour variant. On a miss, get calls make, which looks up the design and then either loads
 * its levels from the file cache or paints them and stores the result there. The content key ties
 * the two paths together: a changed design gives another key and is painted again. The atlas owns
 * the textures, so it must be destroyed before the renderer.
 */
#include "frontend/sprites/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>

#include "engine/files/content_hash.h"
#include "engine/files/file_cache.h"
#include "engine/log/log.h"
#include "frontend/art/sprites/sprite_catalog.h"

namespace frontend {

namespace {

constexpr const char* kCacheGroup = "sprites";
constexpr float kGreyKeeps = 0.12f;
const SpriteLevel kNoLevel{};

// A 100x50 design at height 32 is 64 wide. SpritePainter works out its width by the same formula;
// if the two differed, fitsDesign would reject what make had stored and every run would paint
// again.
int levelWidth(glm::vec2 designSize, int height) {
    return std::max(1, static_cast<int>(std::lround(designSize.x * static_cast<float>(height) / designSize.y)));
}

// The kept levels when they are the ones this design makes, in order.
bool fitsDesign(const std::vector<eng::CachePlane>& planes, glm::vec2 designSize) {
    if (planes.size() != std::size(kSpriteLevelHeights)) return false;
    for (size_t i = 0; i < planes.size(); ++i) {
        const eng::CachePlane& p = planes[i];
        const int height = kSpriteLevelHeights[i];
        if (p.itemBytes != 4 || p.height != static_cast<uint32_t>(height) ||
            p.width != static_cast<uint32_t>(levelWidth(designSize, height))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The key covers the calls a design makes, not the code that turns them into pixels. A change to
// that code needs a new kSpritePaintingVersion, or the old pictures keep being loaded.
uint64_t spriteKey(const SpriteDesign& design, bool grey) {
    eng::ContentHash hash(kSpritePaintingVersion);
    hash.f32(design.size.x).f32(design.size.y).i32(grey ? 1 : 0);
    for (int height : kSpriteLevelHeights) hash.i32(height);
    // Designs draw in design units, the same at every size: one recording names them all.
    SpritePainter recorder = SpritePainter::recorder(design.size, kSpriteLevelHeights[0], hash);
    if (design.paint) design.paint(recorder);
    if (grey) recorder.desaturate(kGreyKeeps);
    return hash.value();
}

// Takes the first level at least as tall as asked: 50 pixels gives the 64 level, while 300 gives
// the 256 one, to be enlarged. With no levels the result has a null texture.
const SpriteLevel& Sprite::levelForHeight(float screenHeight) const {
    if (levels.empty()) return kNoLevel;
    for (const SpriteLevel& l : levels) {
        if (static_cast<float>(l.height) >= screenHeight) return l;
    }
    return levels.back();
}

const SpriteLevel& Sprite::levelForBorder(float borderPixels) const {
    if (levels.empty()) return kNoLevel;
    for (const SpriteLevel& l : levels) {
        // The border's size in this level's own pixels. With a border of 20 in a design 100 high,
        // the 64 level has 12.8 and the 128 level 25.6, so a request for 16 takes the latter.
        if (static_cast<float>(l.height) * border / designSize.y >= borderPixels) return l;
    }
    return levels.back();
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, eng::Log& log, eng::FileCache* cache)
    : renderer_(renderer), log_(log), cache_(cache) {}

SpriteAtlas::~SpriteAtlas() {
    for (auto& [name, sprite] : sprites_) {
        for (SpriteLevel& l : sprite.levels) SDL_DestroyTexture(l.texture);
    }
}

Sprite SpriteAtlas::make(std::string_view name, bool grey) {
    SpriteDesign design;
    if (!findSpriteDesign(name, design)) {
        // Said once: the grey copy of an unknown sprite stays quiet.
        if (!grey || sprites_.find(name) == sprites_.end()) {
            log_.error("frontend: no picture for sprite '" + std::string(name) + "'; drawn as a rounded rectangle");
        }
        design = fallbackSpriteDesign();
    }
    Sprite sprite;
    sprite.designSize = design.size;
    sprite.border = design.border;
    sprite.borderCanvas = design.borderCanvas;
    const bool cached = cache_ != nullptr && cache_->enabled();
    // The two variants get separate cache names, so storing one does not replace the other.
    const std::string cacheName = grey ? std::string(name) + "-grey" : std::string(name);
    const uint64_t key = cached ? spriteKey(design, grey) : 0;
    if (cached) {
        if (auto entry = cache_->load(kCacheGroup, cacheName, key); entry && fitsDesign(entry->planes, design.size)) {
            for (const eng::CachePlane& p : entry->planes) {
                const int w = static_cast<int>(p.width), h = static_cast<int>(p.height);
                // A level whose texture fails is left out, so levels can be shorter than
                // kSpriteLevelHeights, or empty.
                if (SDL_Texture* t = texture(p.data.data(), w, h, name)) sprite.levels.push_back({t, w, h});
            }
            ++fromCache_;
            return sprite;
        }
    }
    // The planes are built from spans over these words, so pictures must live until the store
    // below. Growing the outer vector moves the inner ones but leaves their words in place.
    std::vector<std::vector<uint32_t>> pictures;
    std::vector<eng::CachePlane> planes;
    for (int height : kSpriteLevelHeights) {
        SpritePainter painter(design.size, height);
        design.paint(painter);
        if (grey) painter.desaturate(kGreyKeeps);
        pictures.push_back(painter.argb());
        const std::vector<uint32_t>& words = pictures.back();
        const int w = painter.width(), h = painter.height();
        planes.push_back({static_cast<uint32_t>(w), static_cast<uint32_t>(h), 4,
                          std::span(reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4)});
        if (SDL_Texture* t = texture(words.data(), w, h, name)) sprite.levels.push_back({t, w, h});
    }
    ++painted_;
    if (cached) cache_->store(kCacheGroup, cacheName, key, planes);
    return sprite;
}

SDL_Texture* SpriteAtlas::texture(const void* argb, int width, int height, std::string_view name) {
    // The surface only borrows the words; the texture takes its own copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(argb), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        log_.error("frontend: cannot make the texture of sprite '" + std::string(name) + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const Sprite& SpriteAtlas::get(std::string_view name, bool grey) {
    // Holds the text that lookup views for a grey sprite, so it has to outlive the search and the
    // insertion.
    const std::string key = grey ? std::string(name) + "#grey" : std::string();
    const std::string_view lookup = grey ? std::string_view(key) : name;
    auto it = sprites_.find(lookup);
    // References handed out stay valid as the map grows, since std::map does not move its
    // elements. A sprite with missing levels is kept too and not tried again.
    if (it == sprites_.end()) it = sprites_.emplace(std::string(lookup), make(name, grey)).first;
    return it->second;
}

void SpriteAtlas::prepare(const std::vector<std::string>& names) {
    // Only the coloured variants are made here; a grey one still waits for its first get.
    for (const std::string& n : names) get(n);
}

}  // namespace frontend
