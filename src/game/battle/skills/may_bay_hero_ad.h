#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// The plane hero: on some levels, before the fight, a plane with a video badge flies
// back and forth between two points above the field. Tapping it (DragPlayer, tag
// "PlaneHeroAd") pays two second-level heroes for a video. It hides for good on
// other levels, in the bonus scene and once a fight runs.
class MayBayHeroAd : public eng::Cloneable<MayBayHeroAd> {
public:
    static constexpr float kSpeed = 1.7f;  // units per second
    static constexpr float kTurnDistance = 0.3f;

    bool IsLeft = true;                   // flying toward listPos[0]
    std::vector<eng::ObjectRef> listPos;  // the two ends of the flight line
    eng::ObjectRef Img_Ads;               // the video badge
    int level = 0;                        // the displayed level, read on start

    // Displayed levels 3 and 6, then every fifth from 10 on.
    static bool showsOnLevel(int displayedLevel);

    void start() override;
    void update() override;
    void visitRefs(eng::RefVisitor& v) override;

private:
    // Hides the plane when it does not belong; true while it stays.
    bool keepShowing();
};

}  // namespace game
