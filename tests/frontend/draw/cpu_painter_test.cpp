// The 2-D painter's CPU drawing on SDL's software renderer against SDL's own: the
// same calls on two pictures with the same busy background, one painter drawing the
// dim, the pictures and the nine-slice frames itself, the other leaving everything to
// SDL, must leave the very same pixels; turned pictures may differ only where SDL
// takes a neighbouring texel. Needs the front end linked into the tests.
#ifdef MF_HAVE_FRONTEND

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/draw/frame_pictures.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/draw/texture_pixels.h"
#include "frontend/raster/soft_target.h"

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

struct RectCase {
    const char* name;
    eng::Rect at;
    glm::vec4 color;
    SDL_BlendMode mode;
};

TEST(CpuPainterRect, LeavesTheSamePixelsAsSdl) {
    const RectCase table[] = {
        {"the dim", {0, 0, kWidth, kHeight}, {0, 0, 0, 0.6f}, SDL_BLENDMODE_BLEND},
        {"a coloured see-through rect", {13, 7, 90, 40}, {0.9f, 0.3f, 0.1f, 0.35f}, SDL_BLENDMODE_BLEND},
        {"opaque", {20, 30, 60, 50}, {0.2f, 0.7f, 0.4f, 1}, SDL_BLENDMODE_BLEND},
        {"unblended", {20, 30, 60, 50}, {0.2f, 0.7f, 0.4f, 0.3f}, SDL_BLENDMODE_NONE},
        {"off whole pixels", {10.6f, 20.2f, 33.3f, 17.9f}, {0.5f, 0.5f, 1, 0.5f}, SDL_BLENDMODE_BLEND},
        {"past the edges", {-30, -10, kWidth + 50, 70}, {0, 0, 0, 0.8f}, SDL_BLENDMODE_BLEND},
        {"three pixels wide", {50, 10, 3, 90}, {1, 1, 1, 0.5f}, SDL_BLENDMODE_BLEND},
    };
    for (const RectCase& c : table) {
        BothWays both(11);
        ASSERT_TRUE(both.ok()) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(both.cpu.renderer(), c.mode);
        SDL_SetRenderDrawBlendMode(both.sdl.renderer(), c.mode);
        const std::vector<uint32_t> before = both.sdl.pixels();
        both.cpuPainter->rect(Turn{}, c.at, c.color);
        both.sdlPainter->rect(Turn{}, c.at, c.color);
        EXPECT_EQ(both.differing(), 0) << c.name;
        EXPECT_GT(differing(before, both.sdl.pixels()), 0) << c.name << " drew nothing";
    }
}

TEST(CpuPainterImage, UprightPicturesLeaveTheSamePixelsAsSdl) {
    const FrameCase table[] = {
        {"1:1", {10, 12, 64, 64}, 0, {1, 1, 1, 1}, 64},
        {"1:1, tinted", {10, 12, 64, 64}, 0, {1, 0.84f, 0.25f, 1}, 64},
        {"stretched", {5, 5, 150, 100}, 0, {1, 1, 1, 1}, 64},
        {"shrunk and see-through", {30, 20, 40, 40}, 0, {1, 1, 1, 0.5f}, 128},
        {"off whole pixels", {30.5f, 20.25f, 47.7f, 33.1f}, 0, {0.3f, 0.6f, 0.9f, 0.9f}, 32},
    };
    for (const FrameCase& c : table) {
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            const bool smooth = seed % 2 == 0;
            BothWays both(seed);
            ASSERT_TRUE(both.ok()) << SDL_GetError();
            SDL_Texture* a = makeTexture(both.cpu.renderer(), c.textureSize, c.textureSize, seed, smooth);
            SDL_Texture* b = makeTexture(both.sdl.renderer(), c.textureSize, c.textureSize, seed, smooth);
            for (int again = 0; again < 2; ++again) {
                both.cpuPainter->image(Turn{}, c.at, SpriteLevel{a, c.textureSize, c.textureSize}, {}, c.color);
                both.sdlPainter->image(Turn{}, c.at, SpriteLevel{b, c.textureSize, c.textureSize}, {}, c.color);
                EXPECT_EQ(both.differing(), 0) << c.name << (smooth ? ", smooth" : "") << ", drawing " << again + 1;
            }
            SDL_DestroyTexture(a);
            SDL_DestroyTexture(b);
        }
    }
}

// A texture made after another was dropped is drawn from its own texels.
TEST(CpuPainterImage, DrawsALaterTextureFromItsOwnTexels) {
    BothWays both(5);
    ASSERT_TRUE(both.ok()) << SDL_GetError();
    const eng::Rect at{20, 20, 100, 70};
    SDL_Texture* first = makeTexture(both.cpu.renderer(), 32, 32, 1, true);
    both.cpuPainter->image(Turn{}, at, SpriteLevel{first, 32, 32}, {}, glm::vec4(1));
    both.cpuPainter->newFrame();  // drawn from in the frame that ends here: kept
    both.cpuPainter->newFrame();  // not drawn from since: forgotten
    SDL_DestroyTexture(first);
    // Another picture, quite likely at the same address.
    SDL_Texture* second = makeTexture(both.cpu.renderer(), 32, 32, 2, true);
    SDL_Texture* reference = makeTexture(both.sdl.renderer(), 32, 32, 1, true);
    both.sdlPainter->image(Turn{}, at, SpriteLevel{reference, 32, 32}, {}, glm::vec4(1));
    SDL_DestroyTexture(reference);
    reference = makeTexture(both.sdl.renderer(), 32, 32, 2, true);
    both.cpuPainter->image(Turn{}, at, SpriteLevel{second, 32, 32}, {}, glm::vec4(1));
    both.sdlPainter->image(Turn{}, at, SpriteLevel{reference, 32, 32}, {}, glm::vec4(1));
    EXPECT_EQ(both.differing(), 0);
    SDL_DestroyTexture(second);
    SDL_DestroyTexture(reference);
}

// What is kept is kept for the frame after its last use and no longer: the texture
// it came from may be gone by then, and its address taken by another.
TEST(CpuPainterKeeping, KeepsPicturesAndTexelsOneFrameAfterTheirLastUse) {
    Picture picture(1);
    ASSERT_TRUE(picture.ok()) << SDL_GetError();
    SDL_Texture* texture = makeTexture(picture.renderer(), 16, 16, 1, true);
    const std::optional<frontend::SoftTarget> target = frontend::softTarget(picture.renderer(), picture.surface());
    ASSERT_TRUE(target.has_value());
    frontend::FramePictures pictures(picture.renderer());
    frontend::TexturePixels texels(picture.renderer());
    auto use = [&] {
        const SDL_Vertex corners[4] = {{{10, 10}, {255, 255, 255, 255}, {0, 0}},
                                       {{40, 10}, {255, 255, 255, 255}, {1, 0}},
                                       {{40, 30}, {255, 255, 255, 255}, {1, 1}},
                                       {{10, 30}, {255, 255, 255, 255}, {0, 1}}};
        std::vector<int> rest;
        EXPECT_TRUE(pictures.draw(*target, texture, corners, 1, rest));
        EXPECT_NE(texels.get(texture).pixels, nullptr);
    };
    auto newFrame = [&] {
        pictures.newFrame();
        texels.newFrame();
    };
    use();
    use();  // the same picture again: still one kept
    EXPECT_EQ(pictures.kept(), 1u);
    EXPECT_EQ(texels.kept(), 1u);
    newFrame();  // used in the frame that ends here
    EXPECT_EQ(pictures.kept(), 1u);
    EXPECT_EQ(texels.kept(), 1u);
    use();
    newFrame();
    newFrame();  // a whole frame without it
    EXPECT_EQ(pictures.kept(), 0u);
    EXPECT_EQ(texels.kept(), 0u);
    SDL_DestroyTexture(texture);
}

// A smooth texture (every channel, alpha too, changes by at most `kStep` from a texel
// to its neighbours) in an empty frame three texels wide, so a neighbouring texel
// taken by one way shows as a small difference.
constexpr int kStep = 5;
constexpr int kEmptyFrame = 3;
SDL_Texture* makeSmoothTexture(SDL_Renderer* r, int size) {
    std::vector<uint32_t> texels(static_cast<size_t>(size) * static_cast<size_t>(size), 0u);
    for (int y = kEmptyFrame; y < size - kEmptyFrame; ++y) {
        for (int x = kEmptyFrame; x < size - kEmptyFrame; ++x) {
            const auto ramp = [](int i, int from) { return static_cast<uint32_t>(std::min(255, from + i * kStep)); };
            texels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                (ramp(y, 60) << 24) | (ramp(x, 0) << 16) | (ramp(y, 30) << 8) | 0x40u;
        }
    }
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (tex == nullptr) return nullptr;
    SDL_UpdateTexture(tex, nullptr, texels.data(), size * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

struct TurnCase {
    const char* name;
    float degrees;
    eng::Rect at;
    glm::vec4 color;
};

TEST(CpuPainterTurned, TakesTheTexelsSdlTakesOrTheirNeighbours) {
    const TurnCase table[] = {
        {"a few degrees", 7, {40, 20, 80, 80}, {1, 1, 1, 1}},
        {"45 degrees", 45, {40, 20, 80, 80}, {1, 1, 1, 1}},
        {"upside down", 180, {40, 20, 80, 80}, {1, 1, 1, 1}},
        {"tinted, see-through", 123, {50, 30, 60, 40}, {0.9f, 0.5f, 1, 0.6f}},
        {"past the edges", 200, {-20, -15, 150, 150}, {1, 1, 1, 1}},
    };
    for (const TurnCase& c : table) {
        BothWays both(3);
        ASSERT_TRUE(both.ok()) << SDL_GetError();
        SDL_Texture* a = makeSmoothTexture(both.cpu.renderer(), 40);
        SDL_Texture* b = makeSmoothTexture(both.sdl.renderer(), 40);
        const Turn turn = Turn::about({c.at.x + c.at.width * 0.5f, c.at.y + c.at.height * 0.5f}, c.degrees);
        const std::vector<uint32_t> before = both.sdl.pixels();
        both.cpuPainter->image(turn, c.at, SpriteLevel{a, 40, 40}, {}, c.color);
        both.sdlPainter->image(turn, c.at, SpriteLevel{b, 40, 40}, {}, c.color);
        const std::vector<uint32_t> cpu = both.cpu.pixels(), sdl = both.sdl.pixels();
        int drawn = 0, onlyOne = 0, far = 0;
        for (size_t i = 0; i < cpu.size(); ++i) {
            const bool byCpu = cpu[i] != before[i], bySdl = sdl[i] != before[i];
            drawn += bySdl ? 1 : 0;
            if (byCpu != bySdl) {
                ++onlyOne;
            } else if (byCpu) {
                // A neighbouring texel, blended over the same background: a step of
                // the gradient in colour and in alpha at most, and rounding.
                for (int shift : {16, 8, 0}) {
                    const int d = std::abs(static_cast<int>((cpu[i] >> shift) & 0xffu) -
                                           static_cast<int>((sdl[i] >> shift) & 0xffu));
                    if (d > 2 * kStep + 2) ++far;
                }
            }
        }
        EXPECT_GT(drawn, 500) << c.name;
        // Pixels one draws and the other does not: along the edge of the empty frame,
        // a pixel or two each side of it.
        EXPECT_LT(onlyOne, static_cast<int>(4 * (c.at.width + c.at.height))) << c.name;
        EXPECT_EQ(far, 0) << c.name;
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
