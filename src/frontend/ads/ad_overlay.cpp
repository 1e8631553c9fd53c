/*
 * Draws the local test ads (banner, rewarded video, interstitial and app-open screen) and turns a
 * press and release on the close button into a request to close the ad on top. What is showing is
 * read from the services on each call; the class itself keeps the press, the last drawn size and
 * the ad's longest known length. draw() must run before pointer points are tested, because they
 * are measured against the size it stored. Layout scales with the window height, with 960 as one
 * to one.
 */
#include "frontend/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/sprites/sprite_atlas.h"
#include "frontend/text/text_cache.h"
#include "platform/ads/ads_config.h"
#include "platform/ads/local_mediation_service.h"
#include "platform/appopen/local_app_open_service.h"

namespace frontend {

namespace {

constexpr float kReferenceHeight = 960.0f;
constexpr float kCloseSize = 64.0f;     // reference pixels: a comfortable touch target
constexpr float kMinCloseSize = 48.0f;  // screen pixels, however small the window
constexpr float kBannerHeight = 76.0f;

void text(Painter2D& p, TextCache& cache, const std::string& s, float px, glm::vec2 center, glm::vec4 color,
          float maxWidth = 0.0f) {
    // Weighted brightness decides the outline: white scores 1.0 and gets one, while the card's
    // brown (0.35, 0.2, 0.12) scores about 0.24 and gets none. At 44 pixels the outline is 44 /
    // 14, rounded to 3.
    const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.55f;
    const int outline = light ? std::max(1, static_cast<int>(std::lround(px / 14.0f))) : 0;
    const TextPicture* pic =
        cache.fit(s, px, outline, {maxWidth, maxWidth > 0.0f ? px * 3.0f : 0.0f}, eng::TextAlign::Center);
    if (pic == nullptr) return;
    // The corner is rounded to whole pixels so the text picture is not smeared between
    // neighbouring pixels.
    const float w = static_cast<float>(pic->width), h = static_cast<float>(pic->height);
    p.image(Turn{}, eng::Rect{std::round(center.x - w * 0.5f), std::round(center.y - h * 0.5f), w, h},
            SpriteLevel{pic->texture, pic->width, pic->height}, UvRect{}, color);
}

void framed(Painter2D& p, SpriteAtlas& atlas, const char* sprite, const eng::Rect& r, float border, glm::vec4 color) {
    const Sprite& s = atlas.get(sprite);
    // Capped at half the shorter side so that opposite borders cannot overlap: a 50x28 rectangle
    // allows at most 14.
    const float b = std::min(border, std::min(r.width, r.height) * 0.5f);
    p.frame(Turn{}, r, s.levelForBorder(b), b, s.borderUv(), color);
}

void icon(Painter2D& p, SpriteAtlas& atlas, const char* sprite, const eng::Rect& r) {
    p.image(Turn{}, r, atlas.get(sprite).levelForHeight(r.height), UvRect{}, glm::vec4(1.0f));
}

// A round red button with a white cross.
void closeCross(Painter2D& p, SpriteAtlas& atlas, const eng::Rect& r, bool pressed, float k) {
    framed(p, atlas, "button_close", r, r.height * 0.5f, pressed ? glm::vec4(0.8f, 0.8f, 0.8f, 1.0f) : glm::vec4(1.0f));
    // The cross is one bar drawn twice, turned 45 degrees each way about a centre slightly above
    // the button's middle.
    const glm::vec2 c = r.center() - glm::vec2(0.0f, 2.0f * k);
    const eng::Rect bar{c.x - r.width * 0.3f, c.y - 4.0f * k, r.width * 0.6f, 8.0f * k};
    p.rect(Turn::about(c, 45.0f), bar, glm::vec4(1.0f));
    p.rect(Turn::about(c, -45.0f), bar, glm::vec4(1.0f));
}

// Rounds up, so 4.2 reads "5" and "0" appears only when no time is left; negative times count as
// zero.
std::string seconds(double s) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, s)))); }

}  // namespace

eng::Rect AdOverlay::closeButton(glm::vec2 size) {
    const float k = size.y / kReferenceHeight;
    // At height 960 the button is 64 pixels. At 480 the scaled 32 would be too small and 48 is
    // used; that minimum holds below a height of 720. The right margin still scales, as x is taken
    // back from the window's edge by the final size.
    const float s = std::max(kCloseSize * k, kMinCloseSize);
    return {size.x - s - 18.0f * k, 24.0f * k, s, s};
}

platform::LocalAppOpenService* AdOverlay::appOpen() const { return engine_.service<platform::LocalAppOpenService>(); }

bool AdOverlay::appOpenShown() const {
    const platform::LocalAppOpenService* a = appOpen();
    return a != nullptr && a->screenState().onScreen;
}

platform::LocalMediationService* AdOverlay::service() const {
    // The service may be registered under its own type or under the general interface. The cast
    // gives null when another kind of mediation is in use, and the overlay then has no mediated
    // ads to draw or close.
    if (auto* local = engine_.service<platform::LocalMediationService>()) return local;
    return dynamic_cast<platform::LocalMediationService*>(engine_.service<platform::AdMediationService>());
}

bool AdOverlay::wantsPointer() const {
    if (appOpenShown()) return true;
    const platform::LocalMediationService* s = service();
    // A banner alone leaves onScreen at None, so it does not claim the pointer.
    return s != nullptr && s->screenState().onScreen != platform::AdOnScreen::None;
}

void AdOverlay::pointerDown(glm::vec2 point) { closePressed_ = closeButton(size_).contains(point); }

void AdOverlay::pointerUp(glm::vec2 point) {
    // Both ends of the press must lie on the button, so sliding off before letting go cancels the
    // close.
    const bool close = closePressed_ && closeButton(size_).contains(point);
    // Cleared before the early return, so a release elsewhere also ends the press and the button's
    // pressed look.
    closePressed_ = false;
    if (!close) return;
    // The app-open ad is drawn on top, so the button seen is its own.
    if (appOpenShown()) {
        appOpen()->closeCurrentAd();
    } else if (platform::LocalMediationService* s = service()) {
        s->closeCurrentAd();
    } else {
        return;
    }
    // Reached only after one of the services was asked to close; with neither present the listener
    // hears nothing.
    if (listener_) listener_(WindowAction::CloseAd);
}

void AdOverlay::drawAppOpen(Painter2D& p, SpriteAtlas& atlas, TextCache& cache, glm::vec2 size) {
    const platform::LocalAppOpenService* a = appOpen();
    const platform::AppOpenScreenState state = a != nullptr ? a->screenState() : platform::AppOpenScreenState{};
    if (!state.onScreen) return;
    const float k = size.y / kReferenceHeight;
    const glm::vec2 mid = size * 0.5f;
    // Fully opaque, so a mediated ad drawn earlier in the frame does not show through.
    p.verticalGradient(eng::Rect{0, 0, size.x, size.y}, {0.1f, 0.32f, 0.5f, 1.0f}, {0.03f, 0.08f, 0.16f, 1.0f});
    icon(p, atlas, "star", eng::Rect{mid.x - 80.0f * k, mid.y - 240.0f * k, 160.0f * k, 160.0f * k});
    text(p, cache, "Welcome back!", 44.0f * k, {mid.x, mid.y - 20.0f * k}, {1, 1, 1, 1});
    text(p, cache, "Test app-open ad - local ads", 26.0f * k, {mid.x, mid.y + 40.0f * k}, {0.8f, 0.9f, 1.0f, 1});
    text(p, cache, "Closes by itself in " + seconds(state.remainingSeconds) + " s", 24.0f * k,
         {mid.x, mid.y + 110.0f * k}, {1.0f, 0.86f, 0.3f, 1.0f});
    closeCross(p, atlas, closeButton(size), closePressed_, k);
    text(p, cache, "AD", 18.0f * k, {30.0f * k, 50.0f * k}, {1.0f, 0.85f, 0.3f, 1.0f});
}

void AdOverlay::draw(Painter2D& p, SpriteAtlas& atlas, TextCache& cache, glm::vec2 size) {
    // Stored before any early return, so closeButton() gives the pointer methods the same
    // rectangle that is drawn.
    size_ = size;
    platform::LocalMediationService* s = service();
    // The app-open ad has a service of its own and can show without mediation.
    if (s == nullptr) {
        drawAppOpen(p, atlas, cache, size);
        return;
    }
    const platform::AdScreenState state = s->screenState();
    const float k = size.y / kReferenceHeight;
    const glm::vec2 mid = size * 0.5f;

    if (state.bannerShown && state.onScreen == platform::AdOnScreen::None) {
        const float h = kBannerHeight * k;
        // The strip sits on the bottom edge: in a window 960 high it runs from y 884 to 960.
        const eng::Rect strip{0.0f, size.y - h, size.x, h};
        p.verticalGradient(strip, {0.16f, 0.2f, 0.34f, 1.0f}, {0.08f, 0.1f, 0.2f, 1.0f});
        p.rect(Turn{}, eng::Rect{0.0f, strip.y, size.x, 2.0f * k}, {1.0f, 1.0f, 1.0f, 0.35f});
        framed(p, atlas, "pill", eng::Rect{12.0f * k, strip.y + h * 0.5f - 14.0f * k, 50.0f * k, 28.0f * k}, 14.0f * k,
               {1.0f, 0.8f, 0.2f, 1.0f});
        text(p, cache, "AD", 17.0f * k, {37.0f * k, strip.y + h * 0.5f}, {1, 1, 1, 1});
        icon(p, atlas, "star", eng::Rect{76.0f * k, strip.y + h * 0.5f - 22.0f * k, 44.0f * k, 44.0f * k});
        text(p, cache, "Test banner - local ads", 22.0f * k, {mid.x + 50.0f * k, strip.y + h * 0.5f}, {1, 1, 1, 1});
    }
    if (state.onScreen == platform::AdOnScreen::None) {
        // Forgetting the length here keeps a long ad from skewing the progress bar of a shorter
        // one that follows.
        shownFor_ = 0.0;
        // An ad can end by itself while the button is held. Dropping the press keeps it from
        // carrying over to the next ad, but a press on a visible app-open ad must survive this
        // call.
        if (!appOpenShown()) closePressed_ = false;
        drawAppOpen(p, atlas, cache, size);
        return;
    }
    const bool rewarded = state.onScreen == platform::AdOnScreen::RewardedVideo;
    // The ad's whole length comes from the installation's ad settings when they are
    // there: a window opened on an ad already running (a script's picture) sees only
    // what is left of it.
    if (const auto* config = engine_.service<platform::AdsConfig>()) {
        shownFor_ = std::max(shownFor_, rewarded ? config->local.rewardedSeconds : config->local.interstitialSeconds);
    }
    // Without settings, the longest remaining time seen so far stands in for the whole length.
    // Taking the maximum also keeps the length from falling below what is left, so progress does
    // not turn negative.
    shownFor_ = std::max(shownFor_, state.remainingSeconds);
    if (rewarded) {
        p.verticalGradient(eng::Rect{0, 0, size.x, size.y}, {0.3f, 0.12f, 0.45f, 1.0f}, {0.07f, 0.04f, 0.14f, 1.0f});
        icon(p, atlas, "icon_video", eng::Rect{mid.x - 90.0f * k, mid.y - 250.0f * k, 180.0f * k, 180.0f * k});
        text(p, cache, "Rewarded video", 40.0f * k, {mid.x, mid.y - 30.0f * k}, {1, 1, 1, 1});
        text(p, cache, "Reward in " + seconds(state.remainingSeconds) + " s", 54.0f * k, {mid.x, mid.y + 50.0f * k},
             {1.0f, 0.86f, 0.3f, 1.0f});
        // Watch progress.
        const eng::Rect bar{mid.x - 180.0f * k, mid.y + 110.0f * k, 360.0f * k, 26.0f * k};
        // With 30 seconds in all and 12 left this is 0.6, which fills 216 of the bar's 360 units.
        // The test avoids dividing by zero for an ad without length.
        const float done = shownFor_ > 0.0 ? static_cast<float>(1.0 - state.remainingSeconds / shownFor_) : 0.0f;
        framed(p, atlas, "bar_back", bar, bar.height * 0.5f, {0.15f, 0.1f, 0.2f, 1.0f});
        const eng::Rect cut{bar.x, bar.y, bar.width * std::clamp(done, 0.0f, 1.0f), bar.height};
        const Sprite& fill = atlas.get("bar_fill");
        // The fill is laid out at the bar's full size and limited by cut, so its rounded ends keep
        // their shape at low progress instead of being squeezed.
        p.frame(Turn{}, bar, fill.levelForBorder(bar.height * 0.5f), bar.height * 0.5f, fill.borderUv(),
                {0.45f, 0.9f, 0.35f, 1.0f}, &cut);
        text(p, cache, "Close now and you get no reward", 22.0f * k, {mid.x, mid.y + 170.0f * k},
             {0.85f, 0.8f, 0.95f, 1});
    } else {
        // Slightly see-through, unlike the rewarded video's backdrop, so the game stays faintly
        // visible around the card.
        p.rect(Turn{}, eng::Rect{0, 0, size.x, size.y}, {0.02f, 0.02f, 0.05f, 0.88f});
        const eng::Rect card{mid.x - 210.0f * k, mid.y - 260.0f * k, 420.0f * k, 520.0f * k};
        framed(p, atlas, "panel", card, 26.0f * k, glm::vec4(1.0f));
        icon(p, atlas, "map_0", eng::Rect{mid.x - 150.0f * k, card.y + 50.0f * k, 300.0f * k, 300.0f * k});
        text(p, cache, "Test interstitial", 34.0f * k, {mid.x, card.y + 395.0f * k}, {0.35f, 0.2f, 0.12f, 1.0f});
        text(p, cache, "Closes by itself in " + seconds(state.remainingSeconds) + " s", 24.0f * k,
             {mid.x, card.y + 450.0f * k}, {0.5f, 0.4f, 0.3f, 1.0f});
    }
    closeCross(p, atlas, closeButton(size), closePressed_, k);
    text(p, cache, "AD", 18.0f * k, {30.0f * k, 50.0f * k}, {1.0f, 0.85f, 0.3f, 1.0f});
    // Drawn last to cover the mediated ad and its cross; pointerUp() asks about the app-open ad
    // first to match this order.
    drawAppOpen(p, atlas, cache, size);
}

}  // namespace frontend
