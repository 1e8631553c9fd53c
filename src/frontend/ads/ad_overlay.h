#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect.h"
#include "frontend/input_router.h"

namespace eng {
class Engine;
}
namespace platform {
class LocalMediationService;
}

namespace frontend {

class Painter2D;
class SpriteAtlas;
class TextCache;

// What the local ad service shows in a window, drawn over the game: the banner
// strip at the bottom, an interstitial with a close button, and a rewarded video
// as a full-screen overlay with its countdown and a close button. Closing early
// calls the service's close (no reward); a video left to its end is completed by
// the service itself. While a full-screen ad shows it takes the pointer.
//
// The service is found through the engine (engine.service<>()): a
// platform::LocalMediationService registered as itself or as the
// platform::AdMediationService. With none registered nothing is drawn.
class AdOverlay : public PointerInterceptor {
public:
    explicit AdOverlay(eng::Engine& engine) : engine_(engine) {}

    void draw(Painter2D& painter, SpriteAtlas& atlas, TextCache& text, glm::vec2 viewportSize);

    bool wantsPointer() const override;
    void pointerDown(glm::vec2 point) override;
    void pointerUp(glm::vec2 point) override;

    // Where the close button of a full-screen ad sits (viewport pixels).
    static eng::Rect closeButton(glm::vec2 viewportSize);

private:
    platform::LocalMediationService* service() const;

    eng::Engine& engine_;
    glm::vec2 size_{540.0f, 960.0f};
    bool closePressed_ = false;
    double shownFor_ = 0.0;  // the ad's length: its configured length, or the longest remaining time seen
};

}  // namespace frontend
