#include "frontend/sprites/sprite_atlas.h"

#include <SDL.h>

#include "engine/log/log.h"
#include "frontend/art/sprites/sprite_catalog.h"

namespace frontend {

namespace {

constexpr int kLevelHeights[] = {32, 64, 128, 256};
const SpriteLevel kNoLevel{};

}  // namespace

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
        if (static_cast<float>(l.height) * border / designSize.y >= borderPixels) return l;
    }
    return levels.back();
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, eng::Log& log) : renderer_(renderer), log_(log) {}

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
    for (int height : kLevelHeights) {
        SpritePainter painter(design.size, height);
        design.paint(painter);
        if (grey) painter.desaturate(0.12f);
        SDL_Surface* surface = painter.toSurface();
        SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (surface != nullptr) SDL_FreeSurface(surface);
        if (texture == nullptr) {
            log_.error("frontend: cannot make the texture of sprite '" + std::string(name) + "': " + SDL_GetError());
            continue;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        sprite.levels.push_back({texture, painter.width(), painter.height()});
    }
    return sprite;
}

const Sprite& SpriteAtlas::get(std::string_view name, bool grey) {
    const std::string key = grey ? std::string(name) + "#grey" : std::string();
    const std::string_view lookup = grey ? std::string_view(key) : name;
    auto it = sprites_.find(lookup);
    if (it == sprites_.end()) it = sprites_.emplace(std::string(lookup), make(name, grey)).first;
    return it->second;
}

void SpriteAtlas::prepare(const std::vector<std::string>& names) {
    for (const std::string& n : names) get(n);
}

}  // namespace frontend
