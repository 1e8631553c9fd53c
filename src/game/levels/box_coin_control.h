#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class TextMesh;
class Collider;
}  // namespace eng

namespace game {

// The coin box's floating label: when a hero's strike enters the box it shows
// what that hit pays ("15$") for one second.
class BoxCoinControl : public eng::Cloneable<BoxCoinControl> {
public:
    eng::ComponentRef<eng::TextMesh> GiftCoin_Txt;

    void onTriggerEnter(eng::Collider& other) override;
    // Hides the label one second from now.
    void waitHideGiftCoin();

    void visitRefs(eng::RefVisitor& v) override { v.visit(GiftCoin_Txt); }
};

}  // namespace game
