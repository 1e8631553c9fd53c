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

#include "frontend/draw/painter_2d.h"
#include "frontend/draw/soft_geometry.h"
#include "frontend/pacing/frame_record.h"

namespace {

using frontend::Painter2D;
using frontend::SpriteLevel;
using frontend::Turn;

constexpr int kWidth = 160;
constexpr int kHeight = 120;
// Holds the replayed window whole (the window grows its damage over textured pieces
// so) and cuts the dim and the turned picture.
constexpr SDL_Rect kDamage{25, 15, 110, 90};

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

Turn turnAbout(const eng::Rect& r, float degrees) {
    return Turn::about({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, degrees);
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

// A texture made after another was dropped is drawn from its own texels, upright
// and turned, once the first has been unused long enough to be forgotten (as the
// text cache's pictures are, long after).
TEST(CpuPainterImage, DrawsALaterTextureFromItsOwnTexels) {
    BothWays both(5);
    ASSERT_TRUE(both.ok()) << SDL_GetError();
    const eng::Rect at{20, 20, 100, 70};
    const Turn turned = turnAbout(at, 21);
    auto draw = [&](Painter2D& p, SDL_Texture* t) {
        p.image(Turn{}, at, SpriteLevel{t, 32, 32}, {}, glm::vec4(1));
        p.image(turned, at, SpriteLevel{t, 32, 32}, {}, glm::vec4(1));
    };
    SDL_Texture* first = makeTexture(both.cpu.renderer(), 32, 32, 1, true);
    draw(*both.cpuPainter, first);
    for (int frame = 0; frame <= frontend::SoftGeometry::kIdleFrames; ++frame) both.cpuPainter->endFrame();
    SDL_DestroyTexture(first);
    // Another picture, quite likely at the same address.
    SDL_Texture* second = makeTexture(both.cpu.renderer(), 32, 32, 2, true);
    SDL_Texture* reference = makeTexture(both.sdl.renderer(), 32, 32, 1, true);
    draw(*both.sdlPainter, reference);
    SDL_DestroyTexture(reference);
    reference = makeTexture(both.sdl.renderer(), 32, 32, 2, true);
    draw(*both.cpuPainter, second);
    draw(*both.sdlPainter, reference);
    EXPECT_EQ(both.differing(), 0);
    SDL_DestroyTexture(second);
    SDL_DestroyTexture(reference);
}

// What is kept is kept while used, recorded or drawn, and forgotten a few frames
// after its last use: the texture it came from may be gone by then, and its
// address taken by another.
TEST(CpuPainterKeeping, KeepsPicturesAndTexelsAFewFramesAfterTheirLastUse) {
    Picture picture(1);
    ASSERT_TRUE(picture.ok()) << SDL_GetError();
    SDL_Texture* texture = makeTexture(picture.renderer(), 16, 16, 1, true);
    Painter2D painter(picture.renderer(), picture.surface());
    const frontend::SoftGeometry& soft = painter.soft();
    const Turn turned = Turn::about({40, 40}, 30);
    auto use = [&] {
        painter.image(Turn{}, {10, 10, 30, 20}, SpriteLevel{texture, 16, 16}, {}, glm::vec4(1));
        painter.image(turned, {30, 30, 30, 20}, SpriteLevel{texture, 16, 16}, {}, glm::vec4(1));
    };
    use();
    use();  // the same pictures again: still one of each kept
    EXPECT_EQ(soft.keptPictures(), 1u);
    EXPECT_EQ(soft.keptTexels(), 1u);
    EXPECT_EQ(soft.counts().upright, 2u);
    EXPECT_EQ(soft.counts().turned, 2u);
    for (int idle = 0; idle < frontend::SoftGeometry::kIdleFrames; ++idle) painter.endFrame();
    EXPECT_EQ(soft.keptPictures(), 1u);
    EXPECT_EQ(soft.keptTexels(), 1u);
    // Recorded for drawing later counts as a use.
    frontend::FrameRecord record;
    painter.recordInto(&record);
    use();
    painter.recordInto(nullptr);
    painter.endFrame();
    EXPECT_EQ(soft.keptPictures(), 1u);
    EXPECT_EQ(soft.keptTexels(), 1u);
    for (int idle = 0; idle <= frontend::SoftGeometry::kIdleFrames; ++idle) painter.endFrame();
    EXPECT_EQ(soft.keptPictures(), 0u);
    EXPECT_EQ(soft.keptTexels(), 0u);
    SDL_DestroyTexture(texture);
}

// SDL's software renderer copies a tinted upright piece with the texture modulated
// by the corners' colour and leaves the texture so. Whatever lets SDL draw a piece
// (making a kept picture, a scaled piece SDL copies itself) must give the texture
// back unmodulated: the CPU ways refuse a modulated texture, and each later frame
// of it would fall to SDL. Each case is drawn tinted, then the texture drawn again
// upright and turned, both on the CPU, as SDL draws them.
TEST(CpuPainterKeeping, TexturesSdlDrewStayUnmodulatedForTheCpu) {
    const eng::Rect at{20, 16, 64, 48};
    struct Case {
        const char* name;
        Turn turn;
        bool cpu;  // drawn on the CPU itself (SDL only makes its picture)
    };
    const Case table[] = {
        {"a tinted upright piece's kept picture", Turn{}, true},
        {"a tinted piece grown on the spot, copied by SDL",
         Turn{{52, 40}, {52, 40}, glm::mat2(1.07f, 0.0f, 0.0f, 1.07f)}, false},
    };
    const glm::vec4 tint{0.8f, 0.55f, 0.2f, 0.9f};
    for (const Case& c : table) {
        BothWays both(6);
        ASSERT_TRUE(both.ok()) << SDL_GetError();
        SDL_Texture* a = makeTexture(both.cpu.renderer(), 32, 32, 4, true);
        SDL_Texture* b = makeTexture(both.sdl.renderer(), 32, 32, 4, true);
        const frontend::SoftGeometry& soft = both.cpuPainter->soft();
        both.cpuPainter->image(c.turn, at, SpriteLevel{a, 32, 32}, {}, tint);
        both.sdlPainter->image(c.turn, at, SpriteLevel{b, 32, 32}, {}, tint);
        EXPECT_EQ(soft.counts().upright, c.cpu ? 1u : 0u) << c.name;
        Uint8 r = 0, g = 0, bl = 0, alpha = 0;
        SDL_GetTextureColorMod(a, &r, &g, &bl);
        SDL_GetTextureAlphaMod(a, &alpha);
        EXPECT_TRUE(r == 255 && g == 255 && bl == 255 && alpha == 255)
            << c.name << ": left modulated " << int(r) << " " << int(g) << " " << int(bl) << " " << int(alpha);
        const uint64_t upright = soft.counts().upright, turned = soft.counts().turned;
        const eng::Rect later{70, 50, 60, 50};
        for (Painter2D* p : {both.cpuPainter.get(), both.sdlPainter.get()}) {
            SDL_Texture* t = p == both.cpuPainter.get() ? a : b;
            p->image(Turn{}, later, SpriteLevel{t, 32, 32}, {}, tint);
            p->image(turnAbout(later, 33), later, SpriteLevel{t, 32, 32}, {}, glm::vec4(1));
        }
        EXPECT_EQ(soft.counts().upright, upright + 1) << c.name << ": the later upright piece went to SDL";
        EXPECT_EQ(soft.counts().turned, turned + 1) << c.name << ": the later turned piece went to SDL";
        EXPECT_EQ(both.differing(), 0) << c.name;
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

struct TurnCase {
    const char* name;
    Turn turn;
    eng::Rect at;
    glm::vec4 color;
    int textureSize;
};

// Turned, scaled and skewed pictures: SDL copies them as triangles, texel by texel
// through its integer interpolation. A texture of noise shows any texel taken
// otherwise; its see-through and empty texels test the blend.
TEST(CpuPainterTurned, LeavesTheSamePixelsAsSdl) {
    const eng::Rect square{40, 20, 80, 80};
    const eng::Rect wide{50, 30, 60, 40};
    const eng::Rect over{-20, -15, 150, 150};
    const Turn skew{{40, 20}, {45.3f, 18.6f}, glm::mat2(0.93f, 0.21f, -0.35f, 1.12f)};
    const TurnCase table[] = {
        {"a few degrees", turnAbout(square, 7), square, {1, 1, 1, 1}, 40},
        {"45 degrees", turnAbout(square, 45), square, {1, 1, 1, 1}, 40},
        {"a quarter turn", turnAbout(square, 90), square, {1, 1, 1, 1}, 40},
        {"upside down", turnAbout(square, 180), square, {1, 1, 1, 1}, 40},
        {"tinted, see-through", turnAbout(wide, 123), wide, {0.9f, 0.5f, 1, 0.6f}, 40},
        {"past the edges", turnAbout(over, 200), over, {1, 1, 1, 1}, 40},
        {"skewed", skew, square, {1, 1, 1, 1}, 40},
        {"shrunk", turnAbout(wide, 250), wide, {1, 1, 1, 1}, 128},
        {"stretched, off whole pixels",
         turnAbout({30.4f, 20.7f, 97.1f, 61.3f}, 331),
         {30.4f, 20.7f, 97.1f, 61.3f},
         {1, 1, 1, 1},
         16},
    };
    for (const TurnCase& c : table) {
        BothWays both(3);
        ASSERT_TRUE(both.ok()) << SDL_GetError();
        SDL_Texture* a = makeTexture(both.cpu.renderer(), c.textureSize, c.textureSize, 7, false);
        SDL_Texture* b = makeTexture(both.sdl.renderer(), c.textureSize, c.textureSize, 7, false);
        const std::vector<uint32_t> before = both.sdl.pixels();
        for (int again = 0; again < 2; ++again) {
            both.cpuPainter->image(c.turn, c.at, SpriteLevel{a, c.textureSize, c.textureSize}, {}, c.color);
            both.sdlPainter->image(c.turn, c.at, SpriteLevel{b, c.textureSize, c.textureSize}, {}, c.color);
            EXPECT_EQ(both.differing(), 0) << c.name << ", drawing " << again + 1;
        }
        EXPECT_GT(differing(before, both.sdl.pixels()), 500) << c.name << " drew too little to tell";
        EXPECT_EQ(both.cpuPainter->soft().counts().turned, 2u) << c.name << " was not drawn on the CPU";
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

// A textured pie (a fill amount) and a nine-slice window turned: many triangles in
// one call, sharing corners.
TEST(CpuPainterTurned, PiesAndTurnedFramesLeaveTheSamePixelsAsSdl) {
    BothWays both(9);
    ASSERT_TRUE(both.ok()) << SDL_GetError();
    SDL_Texture* a = makeTexture(both.cpu.renderer(), 64, 64, 4, true);
    SDL_Texture* b = makeTexture(both.sdl.renderer(), 64, 64, 4, true);
    const eng::Rect at{20, 15, 110, 85};
    for (float fill : {0.1f, 0.37f, 0.5f, 0.88f, 1.0f}) {
        both.cpuPainter->pie(turnAbout(at, 17), at, a, fill, fill > 0.6f, {1, 1, 1, 1});
        both.sdlPainter->pie(turnAbout(at, 17), at, b, fill, fill > 0.6f, {1, 1, 1, 1});
        EXPECT_EQ(both.differing(), 0) << "pie to " << fill;
    }
    both.cpuPainter->frame(turnAbout(at, -12), at, SpriteLevel{a, 64, 64}, 14, {0.25f, 0.25f}, {1, 0.8f, 0.6f, 0.9f});
    both.sdlPainter->frame(turnAbout(at, -12), at, SpriteLevel{b, 64, 64}, 14, {0.25f, 0.25f}, {1, 0.8f, 0.6f, 0.9f});
    EXPECT_EQ(both.differing(), 0) << "turned frame";
    EXPECT_EQ(both.cpuPainter->soft().counts().turned, 6u);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

// The renderer's clip rectangle (how the window draws only what changed) cuts every
// way of drawing as it cuts SDL's.
TEST(CpuPainterClip, ClippedDrawingLeavesTheSamePixelsAsSdl) {
    const SDL_Rect clips[] = {{30, 25, 70, 50}, {0, 0, kWidth, kHeight}, {150, 110, 40, 40}, {60, 40, 0, 10}};
    for (const SDL_Rect& clip : clips) {
        BothWays both(21);
        ASSERT_TRUE(both.ok()) << SDL_GetError();
        SDL_Texture* a = makeTexture(both.cpu.renderer(), 64, 64, 2, true);
        SDL_Texture* b = makeTexture(both.sdl.renderer(), 64, 64, 2, true);
        for (Picture* p : {&both.cpu, &both.sdl}) SDL_RenderSetClipRect(p->renderer(), &clip);
        for (Painter2D* p : {both.cpuPainter.get(), both.sdlPainter.get()}) {
            SDL_Texture* t = p == both.cpuPainter.get() ? a : b;
            p->rect(Turn{}, {0, 0, kWidth, kHeight}, {0, 0, 0, 0.6f});
            // One window inside the clip, one across its edge, one outside it.
            p->frame(Turn{}, {35, 30, 50, 40}, SpriteLevel{t, 64, 64}, 10, {0.25f, 0.25f}, glm::vec4(1));
            p->frame(Turn{}, {10, 10, 60, 90}, SpriteLevel{t, 64, 64}, 10, {0.25f, 0.25f}, glm::vec4(1));
            p->frame(Turn{}, {120, 5, 30, 20}, SpriteLevel{t, 64, 64}, 8, {0.25f, 0.25f}, glm::vec4(1));
            p->image(turnAbout({20, 20, 100, 80}, 33), {20, 20, 100, 80}, SpriteLevel{t, 64, 64}, {}, glm::vec4(1));
        }
        EXPECT_EQ(both.differing(), 0) << "clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

// A frame recorded and replayed inside a damaged rectangle, as the window draws it,
// against SDL replaying the same record.
TEST(CpuPainterReplay, ReplayedFrameLeavesTheSamePixelsAsSdl) {
    BothWays both(13);
    ASSERT_TRUE(both.ok()) << SDL_GetError();
    SDL_Texture* a = makeTexture(both.cpu.renderer(), 64, 64, 5, true);
    SDL_Texture* b = makeTexture(both.sdl.renderer(), 64, 64, 5, true);
    const std::vector<uint32_t> before = both.cpu.pixels();
    frontend::FrameRecord records[2];
    for (int which = 0; which < 2; ++which) {
        Painter2D& p = which == 0 ? *both.cpuPainter : *both.sdlPainter;
        SDL_Texture* t = which == 0 ? a : b;
        p.recordInto(&records[which]);
        p.rect(Turn{}, {0, 0, kWidth, kHeight}, {0, 0, 0, 0.6f});
        p.frame(Turn{}, {30, 20, 90, 70}, SpriteLevel{t, 64, 64}, 12, {0.25f, 0.25f}, glm::vec4(1));
        p.image(turnAbout({60, 45, 80, 80}, 61), {60, 45, 80, 80}, SpriteLevel{t, 64, 64}, {}, glm::vec4(1));
        p.recordInto(nullptr);
    }
    EXPECT_EQ(differing(before, both.cpu.pixels()), 0) << "recording drew";
    for (const SDL_Rect* clip : {static_cast<const SDL_Rect*>(nullptr), &kDamage}) {
        for (int which = 0; which < 2; ++which) {
            Picture& pic = which == 0 ? both.cpu : both.sdl;
            SDL_RenderSetClipRect(pic.renderer(), clip);
            (which == 0 ? *both.cpuPainter : *both.sdlPainter).replay(clip);
            SDL_RenderSetClipRect(pic.renderer(), nullptr);
        }
        EXPECT_EQ(both.differing(), 0) << (clip != nullptr ? "replayed in part" : "replayed whole");
    }
    const frontend::SoftGeometry::Counts& counts = both.cpuPainter->soft().counts();
    EXPECT_EQ(counts.flat, 2u);
    EXPECT_EQ(counts.upright, 2u);
    EXPECT_EQ(counts.turned, 2u);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

}  // namespace

#endif  // MF_HAVE_FRONTEND
