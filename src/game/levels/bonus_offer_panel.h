#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace eng {
class Engine;
}

namespace game {

// The bonus-level offer shown instead of the win panel after every fourth won
// level: the first offer plays for free, later ones for a rewarded video, and
// skipping opens the win panel, which settles the won level as usual.
class LvBonusCoinPanel : public eng::Cloneable<LvBonusCoinPanel> {
public:
    // [0] the free play button, [1] the video play button.
    std::vector<eng::ObjectRef> listBtnBonus;

    // Counts the offer ("CountBonusLv") and shows the free or the video button.
    void start() override;

    void PressPlayNow_Free();
    void PressBonusLevel_VideoAds();
    void PressSkip();

    void visitRefs(eng::RefVisitor& v) override {
        for (eng::ObjectRef& b : listBtnBonus) v.visit(b);
    }
};

// Reward of purpose BONUS_LEVEL: the bonus scene.
void rewardBonusLevel(eng::Engine& engine);

}  // namespace game
