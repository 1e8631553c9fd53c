/*
 * Spins the needle in update and records the multiplier of each sector it enters in
 * onTrigger2DEnter. isStop gates both, so setting it freezes the angle and the value together.
 */
#include "game/results/kim_spin_control.h"

#include <charconv>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_trigger_2d.h"

namespace game {

// "X3" and "3X" both give 3; "X" alone, "x3" and "X2.5" give nothing.
std::optional<int> parseMultiplierLabel(std::string_view label) {
    std::string digits(label);
    std::erase(digits, 'X');
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void KimSpinControl::start() {
    // Without a UiRect on this object, a reference set beforehand is kept.
    if (auto* rect = object().getComponent<eng::UiRect>()) rectTransform = rect->refAs<eng::UiRect>();
}

void KimSpinControl::update() {
    if (isStop) return;
    eng::UiRect* rect = rectTransform.get();
    if (rect == nullptr) return;
    eng::SceneObject& o = rect->object();
    // The step is multiplied onto the current rotation, so it adds up: 44 frames turn 360.8
    // degrees, just over one round.
    o.setLocalRotation(o.localRotation() * glm::angleAxis(glm::radians(kStepDegrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void KimSpinControl::onTrigger2DEnter(eng::UiTrigger2D& other) {
    // A frozen needle keeps the multiplier it was stopped on, even when the last
    // turn before the stop reaches the next sector's volume a frame later.
    if (isStop) return;
    const eng::SceneObject& sector = other.object();
    // A substring match, so numbered copies of the sector object count too; other volumes are
    // ignored without a log line.
    if (sector.name().find("Piece Holder") == std::string::npos) return;
    const eng::SceneObject* label = sector.childCount() > 0 ? sector.child(0).get() : nullptr;
    const auto* text = label != nullptr ? label->getComponent<eng::UiText>() : nullptr;
    const std::optional<int> value = text != nullptr ? parseMultiplierLabel(text->text) : std::nullopt;
    if (!value) {
        engine().log().error("wheel sector \"" + sector.name() + "\" has no \"X<number>\" label; multiplier kept");
        return;
    }
    valueNhanCoin = *value;
}

}  // namespace game
