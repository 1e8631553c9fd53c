// The 2-D painter's CPU drawing on SDL's software renderer against SDL's own: the
// same calls on two pictures with the same busy background, one painter drawing the
// dim and the nine-slice frames itself, the other leaving everything to SDL, must
// leave the very same pixels. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/draw/painter_2d.h"

namespace {

using frontend::Painter2D;
using frontend::SpriteLevel;
using frontend::Turn;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A software renderer drawing into its own picture, first filled with noise.
class Picture {
public:
    explicit Picture(uint32_t seed) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ == nullptr) return;
        std::mt19937 noise(seed);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) row(y)[x] = noise() & 0xffffffu;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~Picture() {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    std::vector<uint32_t> pixels() {
        SDL_RenderFlush(renderer_);
        std::vector<uint32_t> out;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) out.push_back(row(y)[x] & 0xffffffu);
        }
        return out;
    }

private:
    uint32_t* row(int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A sprite-like texture: opaque middle, see-through and empty texels here and there.
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, uint32_t seed, bool smooth) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> texels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (uint32_t& t : texels) {
        t = rng();
        const uint32_t kind = rng() % 4;
        if (kind == 0) t |= 0xff000000u;
        if (kind == 1) t &= 0x00ffffffu;
    }
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (tex == nullptr) return nullptr;
    SDL_UpdateTexture(tex, nullptr, texels.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return tex;
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The same picture drawn by a CPU-drawing painter and by SDL alone.
struct BothWays {
    explicit BothWays(uint32_t seed) : cpu(seed), sdl(seed) {
        if (!cpu.ok() || !sdl.ok()) return;
        cpuPainter = std::make_unique<Painter2D>(cpu.renderer(), cpu.surface());
        sdlPainter = std::make_unique<Painter2D>(sdl.renderer(), sdl.surface());
        sdlPainter->setCpuDrawing(false);
    }
    bool ok() const { return cpuPainter != nullptr; }
    int differing() { return ::differing(cpu.pixels(), sdl.pixels()); }

    Picture cpu;
    Picture sdl;
    std::unique_ptr<Painter2D> cpuPainter;
    std::unique_ptr<Painter2D> sdlPainter;
};

struct FrameCase {
    const char* name;
    eng::Rect at;
    float border;
    glm::vec4 color;
    int textureSize;
};

TEST(CpuPainterFrame, LeavesTheSamePixelsAsSdl) {
    const FrameCase table[] = {
        {"stretched both ways", {10, 12, 130, 90}, 14, {1, 1, 1, 1}, 64},
        {"shrunk", {20, 20, 40, 30}, 6, {1, 1, 1, 1}, 128},
        {"corners 1:1", {5, 5, 100, 70}, 16, {1, 1, 1, 1}, 64},
        {"tinted", {10, 12, 130, 90}, 14, {0.82f, 0.6f, 0.3f, 1}, 64},
        {"see-through", {10, 12, 130, 90}, 14, {1, 1, 1, 0.45f}, 64},
        {"tinted and see-through", {3, 40, 150, 60}, 20, {0.5f, 0.9f, 0.7f, 0.7f}, 32},
        {"off whole pixels", {10.4f, 12.6f, 120.3f, 80.5f}, 13.7f, {1, 1, 1, 1}, 64},
        {"border over half", {30, 30, 20, 60}, 40, {1, 1, 1, 1}, 64},
        {"filling the picture", {0, 0, kWidth, kHeight}, 24, {1, 1, 1, 1}, 64},
        {"past the right edge", {100, 10, 90, 50}, 10, {1, 1, 1, 1}, 64},
    };
    for (const FrameCase& c : table) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            // Even seeds: a smoothly stretched texture, as the sprites are.
            const bool smooth = seed % 2 == 0;
            BothWays both(seed);
            ASSERT_TRUE(both.ok()) << SDL_GetError();
            SDL_Texture* a = makeTexture(both.cpu.renderer(), c.textureSize, c.textureSize, seed, smooth);
            SDL_Texture* b = makeTexture(both.sdl.renderer(), c.textureSize, c.textureSize, seed, smooth);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            // Drawn twice: the second time from the kept picture.
            const float uv = 16.0f / 64.0f;
            for (int again = 0; again < 2; ++again) {
                both.cpuPainter->frame(Turn{}, c.at, SpriteLevel{a, c.textureSize, c.textureSize}, c.border, {uv, uv},
                                       c.color);
                both.sdlPainter->frame(Turn{}, c.at, SpriteLevel{b, c.textureSize, c.textureSize}, c.border, {uv, uv},
                                       c.color);
                EXPECT_EQ(both.differing(), 0)
                    << c.name << (smooth ? ", smooth" : "") << ", seed " << seed << ", drawing " << again + 1;
            }
            SDL_DestroyTexture(a);
            SDL_DestroyTexture(b);
        }
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
