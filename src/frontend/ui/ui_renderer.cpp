/*
 * Walks the UI's draw order and hands each visible element to the 2D painter. For each one, draw
 * gathers the state of the buttons at or above it, adjusts the colours, and passes the unturned
 * rectangle with its turn to drawImage and then drawText, so a text lies over its own image.
 * drawImage chooses between a pie, a flat rectangle, a bordered frame and a stretched picture.
 * drawText leaves size and position to placeText, which can also be called alone to learn the box.
 */
#include "frontend/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"

namespace frontend {

namespace {

constexpr float kPressedShade = 0.8f;

// The weights add up to 1, so white gives 1 and black 0.
float luminance(glm::vec4 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// What the buttons at or above an element say about how it looks.
struct ButtonState {
    bool greyed = false;
    bool pressed = false;
};

// Goes all the way to the root instead of stopping at the first button, so a greyed outer button
// also greys what lies inside an inner one. Disabled buttons have no say.
ButtonState buttonState(const eng::SceneObject& object, const eng::ObjectRef& pressed) {
    ButtonState s;
    for (const eng::SceneObject* o = &object; o != nullptr; o = o->parent().get()) {
        const eng::UiButton* b = o->getComponent<eng::UiButton>();
        if (b == nullptr || !b->isActiveAndEnabled()) continue;
        if (!b->interactable) s.greyed = true;
        if (pressed && o->id() == pressed.id()) s.pressed = true;
    }
    return s;
}

// The part of the rectangle a fill amount keeps (unturned pixels).
eng::Rect fillPart(const eng::Rect& r, float fill, eng::FillMethod method, bool inverted) {
    // A width of 200 at fill 0.25 keeps the left 50 pixels, or the right 50 when inverted.
    if (method == eng::FillMethod::Horizontal) {
        const float w = r.width * fill;
        return {inverted ? r.x + r.width - w : r.x, r.y, w, r.height};
    }
    const float h = r.height * fill;
    // Vertical fills grow from the bottom of the screen rectangle (from the top when inverted).
    return {r.x, inverted ? r.y : r.y + r.height - h, r.width, h};
}

// Colour of an element under a button that cannot be pressed.
glm::vec4 greyed(glm::vec4 c) {
    // Squeezes brightness into 0.12 to 0.82, so black turns dark grey and white turns light grey.
    const float l = luminance(c) * 0.7f + 0.12f;
    return {l, l, l, c.a * 0.9f};
}

}  // namespace

void UiRenderer::drawImage(const eng::Rect& r, const Turn& turn, const eng::UiImage& image, glm::vec4 color,
                           float canvasScale, bool grey) {
    const float fill = image.fill();
    if (fill <= 0.0f || r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) return;
    // A full radial fill is the whole picture, so it takes the ordinary paths below, where frames
    // keep their borders.
    const bool radial = image.fillMethod == eng::FillMethod::Radial360 && fill < 1.0f;
    const eng::Rect part = fillPart(r, fill, image.fillMethod, image.fillInverted);
    // For a radial fill the part is computed but not used, as the pie does its own cutting.
    const eng::Rect* clip = fill < 1.0f && !radial ? &part : nullptr;
    if (image.sprite.empty()) {
        if (radial) {
            painter_.pie(turn, r, nullptr, fill, image.fillInverted, color);
        } else {
            painter_.rect(turn, r, color, clip);
        }
        return;
    }
    const Sprite& sprite = atlas_.get(image.sprite, grey);
    if (radial) {
        painter_.pie(turn, r, sprite.levelForHeight(r.height).texture, fill, image.fillInverted, color);
    } else if (sprite.framed()) {
        // Held to half the shorter side so that opposite corners cannot overlap: a border of 60
        // pixels on a button 80 high becomes 40.
        const float border = std::min(sprite.borderCanvas * canvasScale, std::min(r.width, r.height) * 0.5f);
        painter_.frame(turn, r, sprite.levelForBorder(border), border, sprite.borderUv(), color, clip);
    } else {
        const float aspect = sprite.designSize.x / sprite.designSize.y;
        // Picks the level by the more demanding side: a 2:1 design drawn at 400 x 100 asks for
        // height 200, so the width is not blurred.
        painter_.image(turn, r, sprite.levelForHeight(std::max(r.height, r.width / aspect)), UvRect{}, color, clip);
    }
}

std::optional<UiRenderer::PlacedText> UiRenderer::placeText(const eng::Rect& r, const Turn& turn,
                                                            const eng::UiText& text, glm::vec4 color,
                                                            float canvasScale) {
    if (text.text.empty() || color.a <= 0.0f) return std::nullopt;
    // The cap also bounds the outline worked out from it, to 67 pixels at most.
    const float px = std::min(text.fontSize * canvasScale, 1000.0f);
    // Light letters get a thin dark edge so they read on any button or on the world.
    const int outline = luminance(color) > 0.55f ? std::max(1, static_cast<int>(std::lround(px / 15.0f))) : 0;
    const TextPicture* pic = text_.fit(text.text, px, outline, {r.width, r.height}, text.align);
    if (pic == nullptr) return std::nullopt;
    const float w = static_cast<float>(pic->width), h = static_cast<float>(pic->height);
    // A picture larger than the box gives a negative offset here, so it spills over evenly on both
    // sides.
    float x = r.x + (r.width - w) * 0.5f;
    if (text.align == eng::TextAlign::Left) x = r.x;
    if (text.align == eng::TextAlign::Right) x = r.x + r.width - w;
    float y = r.y + (r.height - h) * 0.5f;
    if (text.verticalAlign == eng::TextVerticalAlign::Top) y = r.y;
    if (text.verticalAlign == eng::TextVerticalAlign::Bottom) y = r.y + r.height - h;
    if (turn.straight()) {
        x = std::round(x);  // whole pixels keep small letters sharp
        y = std::round(y);
    }
    return PlacedText{pic, eng::Rect{x, y, w, h}};
}

void UiRenderer::drawText(const eng::Rect& r, const Turn& turn, const eng::UiText& text, glm::vec4 color,
                          float canvasScale) {
    const std::optional<PlacedText> placed = placeText(r, turn, text, color, canvasScale);
    if (!placed) return;
    const TextPicture& pic = *placed->picture;
    painter_.image(turn, placed->box, SpriteLevel{pic.texture, pic.width, pic.height}, UvRect{}, color);
}

void UiRenderer::draw(eng::Engine& engine) {
    eng::UiSystem& ui = engine.ui();
    const float scale = ui.canvasScale();
    // Read once before the loop, so every element of the frame sees the same held button.
    const eng::ObjectRef pressed = ui.pressedButton();
    const eng::ObjectRef hint = eng::drawnHint(ui);
    for (const eng::UiRect* rect : ui.drawOrder()) {
        const eng::SceneObject& o = rect->object();
        if (eng::leftOutByHints(o, hint)) continue;
        const eng::UiImage* image = o.getComponent<eng::UiImage>();
        const eng::UiText* text = o.getComponent<eng::UiText>();
        const bool showImage = image != nullptr && image->isActiveAndEnabled();
        const bool showText = text != nullptr && text->isActiveAndEnabled();
        if (!showImage && !showText) continue;
        const ButtonState state = buttonState(o, pressed);
        // Both changes can apply, greying first; the pressed shade leaves alpha alone.
        auto look = [&](glm::vec4 c) {
            if (state.greyed) c = greyed(c);
            if (state.pressed) c = glm::vec4(glm::vec3(c) * kPressedShade, c.a);
            return c;
        };
        const eng::Rect r = rect->screenRect();
        const Turn turn = Turn::onto(r, rect->screenCorners());
        // A grey tint over a coloured sprite would still show its colours, so the grey copy is
        // asked for as well.
        if (showImage) drawImage(r, turn, *image, look(image->color), scale, state.greyed);
        if (showText) drawText(r, turn, *text, look(text->color), scale);
    }
}

}  // namespace frontend
