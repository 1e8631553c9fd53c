/*
 * Draws a centred strip with a short message near the top of the viewport while the engine's
 * settings store reports that saving fails. Nothing is kept between calls: draw asks the store
 * again each time, so the strip follows its state.
 */
#include "frontend/save_notice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/settings/settings_store.h"
#include "frontend/draw/painter_2d.h"
#include "frontend/text/text_cache.h"

namespace frontend {

namespace {
constexpr float kReferenceHeight = 960.0f;
}

// Sizes scale with the viewport's height: at 1080x1920 k is 2, so the strip is 600 by 68 at (240,
// 12). A narrow viewport caps the width at its own.
eng::Rect SaveNotice::area(glm::vec2 size) {
    const float k = size.y / kReferenceHeight;
    const float w = std::min(300.0f * k, size.x);
    const float h = 34.0f * k;
    return {std::round((size.x - w) * 0.5f), std::round(6.0f * k), std::round(w), std::round(h)};
}

void SaveNotice::draw(const eng::Engine& engine, Painter2D& painter, TextCache& text, glm::vec2 size) {
    const eng::SettingsStore* store = engine.settings();
    if (store == nullptr || !store->savingFails()) return;
    const eng::Rect r = area(size);
    painter.rect(Turn{}, r, kColor);
    const float px = r.height * 0.5f;
    // px is both the text height and the width held back, half of it at each end.
    const TextPicture* pic =
        text.fit("Progress can't be saved", px, 0, {r.width - px, r.height}, eng::TextAlign::Center);
    if (pic == nullptr) return;
    const float w = static_cast<float>(pic->width), h = static_cast<float>(pic->height);
    const glm::vec2 c = r.center();
    painter.image(Turn{}, eng::Rect{std::round(c.x - w * 0.5f), std::round(c.y - h * 0.5f), w, h},
                  SpriteLevel{pic->texture, pic->width, pic->height}, UvRect{}, glm::vec4(1.0f));
}

}  // namespace frontend
