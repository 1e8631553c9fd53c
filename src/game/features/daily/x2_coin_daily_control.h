#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Animator;
class UiText;
}  // namespace eng

namespace game {

// The doubling panel shown after a daily claim: "+" and the coins just granted,
// a rewarded video that pays them once more, and "No thanks". Published as
// GameContext::x2CoinDaily when it first starts.
class X2CoinDailyControl : public eng::Cloneable<X2CoinDailyControl> {
public:
    static constexpr double kCloseDelay = 1.5;  // seconds from the doubled gift to the panels closing

    int indexDay = 0;        // the day just claimed
    int64_t valueBonus = 0;  // the coins just granted for it
    eng::ComponentRef<eng::UiText> Earn_Txt;
    eng::ComponentRef<eng::Animator> animatorZoom;  // takes "isZoom" when the gift is doubled

    void start() override;
    // Each claim shows the panel again, with a gift not doubled yet.
    void onEnable() override { doubled_ = false; }

    // Asks for the doubling video; once the gift is doubled only the click is heard.
    void PressX2CoinGiftByDay();
    // The reward of a completed doubling video; a second one for the same claim
    // (two videos asked for before the first paid) grants nothing.
    void RewardX2CoinDaily_VideoAds();
    void PressNoThanks();
    // Closes both panels kCloseDelay seconds from now.
    void waitCallClose();

    void visitRefs(eng::RefVisitor& v) override;

private:
    void closePanels();

    bool doubled_ = false;
};

}  // namespace game
