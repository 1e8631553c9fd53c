#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect.h"
#include "frontend/input_router.h"
#include "frontend/recording/window_action.h"

namespace eng {
class Engine;
}
namespace platform {
class LocalAppOpenService;
class LocalMediationService;
}  // namespace platform

namespace frontend {

class Painter2D;
class SpriteAtlas;
class TextCache;

// What the local ad services show in a window, drawn over the game: the banner
// strip at the bottom, an interstitial with a close button, a rewarded video as a
// full-screen overlay with its countdown and a close button, and on top of them the
// app-open ad, full screen with a close button. Closing early calls the service's
// close (a rewarded video grants nothing); an ad left to its end is ended by the
// service itself. While a full-screen ad shows it takes the pointer. The close
// button is at least 48 screen pixels square.
//
// The services are found through the engine (engine.service<>()): a
// platform::LocalMediationService registered as itself or as the
// platform::AdMediationService, and a platform::LocalAppOpenService. What is not
// registered is not drawn.
class AdOverlay : public PointerInterceptor {
public:
    explicit AdOverlay(eng::Engine& engine) : engine_(engine) {}

    void draw(Painter2D& painter, SpriteAtlas& atlas, TextCache& text, glm::vec2 viewportSize);

    bool wantsPointer() const override;
    void pointerDown(glm::vec2 point) override;
    void pointerUp(glm::vec2 point) override;
    // Hears each ad the player closes with the close button (a recording of the play).
    void setActionListener(WindowActionListener listener) { listener_ = std::move(listener); }

    // Where the close button of a full-screen ad sits (viewport pixels).
    static eng::Rect closeButton(glm::vec2 viewportSize);

private:
    platform::LocalMediationService* service() const;
    platform::LocalAppOpenService* appOpen() const;
    bool appOpenShown() const;
    void drawAppOpen(Painter2D& painter, SpriteAtlas& atlas, TextCache& text, glm::vec2 viewportSize);

    eng::Engine& engine_;
    glm::vec2 size_{540.0f, 960.0f};
    bool closePressed_ = false;
    double shownFor_ = 0.0;  // the ad's length: its configured length, or the longest remaining time seen
    WindowActionListener listener_;
};

}  // namespace frontend
