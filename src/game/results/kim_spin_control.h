#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class UiRect;
}

namespace game {

// The needle of the win-screen multiplier wheel. It turns by a fixed step every
// frame until stopped, and takes the multiplier of each wheel sector ("Piece
// Holder" objects whose first child reads "X<n>") its trigger volume enters
// while it turns; a stopped needle keeps its value.
class KimSpinControl : public eng::Cloneable<KimSpinControl> {
public:
    static constexpr float kStepDegrees = -8.2f;  // per frame, not scaled by frame time

    int valueNhanCoin = 2;  // scene-set until the first sector is entered
    eng::ComponentRef<eng::UiRect> rectTransform;
    bool isStop = false;

    void start() override;
    void update() override;
    void onTrigger2DEnter(eng::UiTrigger2D& other) override;

    void visitRefs(eng::RefVisitor& v) override { v.visit(rectTransform); }
};

// The multiplier of a sector label: every "X" removed, the rest a whole number.
std::optional<int> parseMultiplierLabel(std::string_view label);

}  // namespace game
